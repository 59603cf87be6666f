#include "engine/audio/synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::audio {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Single-precision library functions throughout: their double forms would add to the page's
// download for no audible gain.
constexpr int kFilterUpdateFrames = 16;  // a gliding cutoff (and vibrato) is renewed this often

// Smooths the jump of a square or saw wave over one sample either side, so high notes do not
// fold back into harsh low tones.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

// sin(2 pi phase) for phase in [0, 1), from a table: std::sin per sample would be most of the
// synthesiser's time. Interpolated, it is within 2e-6 of the true value.
class SineTable {
  public:
    static constexpr int kSize = 2048;
    SineTable() {
        for (int i = 0; i <= kSize; ++i)
            table_[static_cast<std::size_t>(i)] = std::sin(static_cast<float>(2 * kPi * i / kSize));
    }
    double operator()(double phase) const {
        const double at = phase * kSize;
        const auto i = static_cast<std::size_t>(at);
        const double frac = at - static_cast<double>(i);
        return table_[i] + (table_[i + 1] - table_[i]) * frac;
    }

  private:
    std::array<double, kSize + 1> table_{};
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x6d2b79f5u) {}
    // Uniform in [-1, 1].
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

  private:
    std::uint32_t state_;
};

// Two-pole state-variable filter in trapezoidal form: stable at any cutoff below Nyquist.
class Filter {
  public:
    void Set(double cutoff, double q) {
        cutoff = std::clamp(cutoff, 10.0, 0.45 * kSampleRate);
        const double g = std::tan(static_cast<float>(kPi * cutoff / kSampleRate));
        k_ = 1 / std::max(q, 0.1);
        a1_ = 1 / (1 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    // Low-pass output; high() gives the high-pass one of the same step.
    double Step(double in) {
        const double v3 = in - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        high_ = in - k_ * v1 - v2;
        return v2;
    }
    double high() const { return high_; }

  private:
    double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0, high_ = 0;
};

double Envelope(const SynthLayer& l, double hold, double t) {
    if (t < l.attack)
        return l.peak * t / l.attack;
    t -= l.attack;
    if (t < hold)
        return l.peak;
    t -= hold;
    if (t >= l.release)
        return 0;
    const double left = 1 - t / l.release;
    return l.peak * left * left;
}

}  // namespace

double LayerSeconds(const SynthLayer& layer, float holdExtra) {
    return static_cast<double>(layer.delay) + layer.attack + layer.hold + holdExtra + layer.release;
}

std::size_t FramesFor(double seconds) {
    // Rounding error (lengths come from floats) must not add a sample to a whole number of them.
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::ceil(seconds * kSampleRate - 1e-3));
}

std::size_t LayersFrames(const std::vector<SynthLayer>& layers, float holdExtra) {
    std::size_t frames = 0;
    for (const SynthLayer& l : layers)
        frames = std::max(frames, FramesFor(LayerSeconds(l, holdExtra)));
    return frames;
}

void AddLayer(const SynthLayer& l, const LayerPlay& play, float* out, std::size_t frames) {
    const std::size_t start = FramesFor(l.delay);
    const double hold = static_cast<double>(l.hold) + play.holdExtra;
    const double sounding = static_cast<double>(l.attack) + hold + l.release;
    const std::size_t end = std::min(frames, start + FramesFor(sounding));
    if (start >= end)
        return;
    const double f0 = static_cast<double>(l.frequency) * play.pitch;
    const double f1 = static_cast<double>(l.frequencyEnd) * play.pitch;
    // Pitch and cutoff glide exponentially: equal steps in musical interval.
    const double glide = std::pow(f1 / f0, 1.0 / (sounding * kSampleRate));
    const double lp0 = l.lowPass, lp1 = l.lowPassEnd > 0 ? l.lowPassEnd : l.lowPass;
    const double lpGlide = lp0 > 0 ? std::pow(lp1 / lp0, 1.0 / (sounding * kSampleRate)) : 1;
    const SineTable& sine = Sine();
    Noise noise(play.seed);
    Filter low, high;
    if (l.highPass > 0)
        high.Set(l.highPass, l.resonance);
    double freq = f0, cutoff = lp0, phase = 0, held = noise.Next(), vibrato = 1;
    for (std::size_t i = start; i < end; ++i) {
        const double t = static_cast<double>(i - start) / kSampleRate;
        // Vibrato is slow (50 Hz at most): its factor is renewed with the filter's.
        if (l.vibratoDepth > 0 && (i - start) % kFilterUpdateFrames == 0)
            vibrato = std::exp2(l.vibratoDepth *
                                std::sin(static_cast<float>(2 * kPi * l.vibratoRate * t)) / 12);
        const double f = freq * vibrato;
        const double step = std::min(f / kSampleRate, 0.5);
        double v = 0;
        switch (l.wave) {
            case Waveform::Sine:
                v = sine(phase);
                break;
            case Waveform::Square: {
                // Less than a half period high would leave an offset that adds up over voices
                // and eats the mix's headroom: the wave is centred on zero.
                v = (phase < l.duty ? 1 : -1) + 1 - 2 * static_cast<double>(l.duty);
                v += PolyBlep(phase, step);
                const double fall = phase >= l.duty ? phase - l.duty : phase + 1 - l.duty;
                v -= PolyBlep(fall, step);
                break;
            }
            case Waveform::Triangle:
                v = 4 * std::abs(phase - 0.5) - 1;
                break;
            case Waveform::Saw:
                v = 2 * phase - 1 - PolyBlep(phase, step);
                break;
            case Waveform::Noise:
                v = held;
                break;
        }
        const double before = phase;
        phase += step;
        if (phase >= 1)
            phase -= 1;
        if (l.wave == Waveform::Noise && (phase < before || (before < 0.5 && phase >= 0.5)))
            held = noise.Next();
        if (lp0 > 0) {
            if ((i - start) % kFilterUpdateFrames == 0)
                low.Set(cutoff, l.resonance);
            v = low.Step(v);
            cutoff *= lpGlide;
        }
        if (l.highPass > 0) {
            high.Step(v);
            v = high.high();
        }
        out[i] += static_cast<float>(v * Envelope(l, hold, t) * play.level);
        freq *= glide;
    }
}

std::vector<float> RenderLayers(const std::vector<SynthLayer>& layers, const LayerPlay& play) {
    std::vector<float> pcm(LayersFrames(layers, play.holdExtra), 0.0f);
    std::uint32_t seed = play.seed;
    for (const SynthLayer& layer : layers) {
        LayerPlay own = play;
        own.seed = seed;
        AddLayer(layer, own, pcm.data(), pcm.size());
        seed = seed * 1664525u + 1013904223u;
    }
    return pcm;
}

}  // namespace engine::audio
