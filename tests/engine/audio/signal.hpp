/*
 * Reduces a buffer of samples to a few numbers that sound tests can compare with bounds: peak, RMS
 * level, frequency and the shape of the spectrum. The functions keep no state and only read the
 * caller's buffer.
 */
#pragma once
// Measurements on mono sample buffers for the sound tests.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine::audio::test {

// An empty range gives 0, the same as silence.
inline float Peak(const float* s, std::size_t n) {
    float p = 0;
    for (std::size_t i = 0; i < n; ++i)
        p = std::max(p, std::abs(s[i]));
    return p;
}

inline double Rms(const float* s, std::size_t n) {
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0;
}

// Frequency from the rising zero crossings in s[0, n).
inline double ZeroCrossingHz(const float* s, std::size_t n, int sampleRate) {
    std::size_t first = 0, last = 0;
    int count = 0;
    for (std::size_t i = 1; i < n; ++i) {
        // A rising crossing happens once per period in a simple wave; a sample of exactly zero
        // counts as risen.
        if (s[i - 1] < 0 && s[i] >= 0) {
            if (count == 0)
                first = i;
            last = i;
            ++count;
        }
    }
    // Crossings enclose one period fewer than their number: at samples 48, 96 and 144 and 48000
    // Hz, 2 * 48000 / 96 gives 1000 Hz. Fewer than two enclose none.
    return count < 2 ? 0 : (count - 1) * static_cast<double>(sampleRate) / (last - first);
}

// Power spectrum centroid and spread (Hz) of s[0, n), by a plain DFT over a Hann window.
struct Spectrum {
    double centroid = 0;
    double spread = 0;
};
inline Spectrum MeasureSpectrum(const float* s, std::size_t n, int sampleRate) {
    const double pi = 3.14159265358979323846;
    std::vector<double> power(n / 2);
    for (std::size_t k = 0; k < n / 2; ++k) {
        double re = 0, im = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // The window falls to zero at both ends, which keeps a tone that does not fit a whole
            // number of periods from smearing widely. It needs n of at least 2.
            const double w = 0.5 - 0.5 * std::cos(2 * pi * i / (n - 1));
            re += w * s[i] * std::cos(2 * pi * k * i / n);
            im -= w * s[i] * std::sin(2 * pi * k * i / n);
        }
        power[k] = re * re + im * im;
    }
    double total = 0, weighted = 0;
    for (std::size_t k = 0; k < power.size(); ++k) {
        total += power[k];
        weighted += power[k] * k;
    }
    Spectrum out;
    const double binHz = static_cast<double>(sampleRate) / n;
    const double mean = total > 0 ? weighted / total : 0;
    double var = 0;
    for (std::size_t k = 0; k < power.size(); ++k)
        var += power[k] * (k - mean) * (k - mean);
    out.centroid = mean * binHz;
    out.spread = total > 0 ? std::sqrt(var / total) * binHz : 0;
    return out;
}

}  // namespace engine::audio::test
