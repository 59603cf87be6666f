#include "engine/audio/synth.hpp"

#include <gtest/gtest.h>

#include "engine/audio/music_render.hpp"
#include "signal.hpp"

namespace engine::audio {
namespace {

using test::Peak;

SynthLayer Tone(Waveform wave, float hz, float attack, float hold, float release) {
    SynthLayer l;
    l.wave = wave;
    l.frequency = l.frequencyEnd = hz;
    l.attack = attack;
    l.hold = hold;
    l.release = release;
    return l;
}

TEST(Synth, TheEnvelopeSetsTheLengthPeakAndWhereItIsReached) {
    struct Case {
        float delay, attack, hold, release, peak;
    };
    const Case cases[] = {
        {0, 0.01f, 0.1f, 0.2f, 1},
        {0.05f, 0.1f, 0, 0.05f, 0.5f},  // no hold: the peak is only touched
        {0, 0, 0.05f, 0, 0.8f},         // no attack or release: a hard-edged block
        {0.2f, 0.001f, 0.002f, 1, 0.25f},
    };
    for (const Case& c : cases) {
        SynthLayer l = Tone(Waveform::Square, 100, c.attack, c.hold, c.release);
        l.delay = c.delay;
        l.peak = c.peak;
        const std::vector<float> pcm = RenderLayers({l});
        const std::size_t delay = FramesFor(c.delay);
        EXPECT_NEAR(static_cast<double>(pcm.size()),
                    static_cast<double>(FramesFor(c.delay + c.attack + c.hold + c.release)), 1)
            << c.delay;
        EXPECT_EQ(Peak(pcm.data(), delay), 0.0f) << "silent through the delay";
        EXPECT_NEAR(Peak(pcm.data(), pcm.size()), c.peak, 0.03f * c.peak) << c.attack;
        // Before the attack's middle the level is still under two thirds of the peak.
        const std::size_t halfAttack = FramesFor(c.attack / 2);
        if (halfAttack > 2) {
            EXPECT_LT(Peak(pcm.data() + delay, halfAttack - 1), 0.67f * c.peak);
        }
        // The last tenth of the release is quiet (the release curves down to nothing).
        const std::size_t tail = FramesFor(c.release / 10);
        if (tail > 0) {
            EXPECT_LT(Peak(pcm.data() + pcm.size() - tail, tail), 0.02f * c.peak + 1e-6f);
        }
    }
}

TEST(Synth, AGlideStartsAndEndsOnItsFrequencies) {
    struct Case {
        Waveform wave;
        float from, to;
    };
    const Case cases[] = {{Waveform::Sine, 200, 800},
                          {Waveform::Triangle, 1500, 300},
                          {Waveform::Square, 440, 440},
                          {Waveform::Saw, 100, 150}};
    for (const Case& c : cases) {
        SynthLayer l = Tone(c.wave, c.from, 0, 1, 0);
        l.frequencyEnd = c.to;
        const std::vector<float> pcm = RenderLayers({l});
        const std::size_t window = kSampleRate / 20;  // 50 ms each end
        const double sounding = 1.0;
        // The glide is exponential: over a window the mean frequency is that of its middle.
        const auto at = [&](double t) { return c.from * std::pow(c.to / c.from, t / sounding); };
        const double start = test::ZeroCrossingHz(pcm.data(), window, kSampleRate);
        const double end =
            test::ZeroCrossingHz(pcm.data() + pcm.size() - window, window, kSampleRate);
        EXPECT_NEAR(start, at(0.025), 0.04 * at(0.025)) << c.from << "->" << c.to;
        EXPECT_NEAR(end, at(0.975), 0.04 * at(0.975)) << c.from << "->" << c.to;
    }
}

TEST(Synth, NoiseSpreadsOverTheSpectrumAndTheFiltersShapeIt) {
    const std::size_t n = 2048;
    auto spectrum = [&](const SynthLayer& l) {
        const std::vector<float> pcm = RenderLayers({l});
        return test::MeasureSpectrum(pcm.data() + 1000, n, kSampleRate);
    };
    const auto tone = spectrum(Tone(Waveform::Sine, 2000, 0, 0.2f, 0));
    SynthLayer noise = Tone(Waveform::Noise, 20000, 0, 0.2f, 0);
    const auto hiss = spectrum(noise);
    EXPECT_GT(hiss.spread, 10 * tone.spread);
    EXPECT_NEAR(tone.centroid, 2000, 100);

    SynthLayer low = noise;
    low.lowPass = 800;
    SynthLayer high = noise;
    high.highPass = 8000;
    EXPECT_LT(spectrum(low).centroid, 0.3 * hiss.centroid);
    EXPECT_GT(spectrum(high).centroid, 1.3 * hiss.centroid);
}

TEST(Synth, EveryWaveIsCentredOnZero) {
    // An offset would add up over voices and eat the mix's headroom.
    for (Waveform wave :
         {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise})
        for (float duty : {0.5f, 0.25f, 0.1f}) {
            // Noise draws a value twice a period: a high rate, so its mean settles.
            SynthLayer l = Tone(wave, wave == Waveform::Noise ? 20000 : 220, 0, 0.5f, 0);
            l.duty = duty;
            const std::vector<float> pcm = RenderLayers({l});
            double sum = 0;
            for (float v : pcm)
                sum += v;
            EXPECT_NEAR(sum / static_cast<double>(pcm.size()), 0, 0.01)
                << static_cast<int>(wave) << " duty " << duty;
        }
}

TEST(Synth, TheSameDescriptionGivesTheSameSamplesAndLayersGetTheirOwnNoise) {
    const SynthLayer noise = Tone(Waveform::Noise, 9000, 0.01f, 0.05f, 0.05f);
    const std::vector<float> once = RenderLayers({noise, noise});
    EXPECT_EQ(once, RenderLayers({noise, noise}));
    // Two layers of the same noise would simply double it; their own sequences do not.
    const std::vector<float> single = RenderLayers({noise});
    EXPECT_LT(test::Rms(once.data(), once.size()), 1.7 * test::Rms(single.data(), single.size()));
}

TEST(Synth, AMusicLoopHoldsItsStepsAndWrapsTailsToTheStart) {
    MusicDesc music;
    music.tempo = 120;
    music.stepsPerBeat = 2;  // a step is 0.25 s
    music.totalSteps = 4;
    music.instruments = {{Tone(Waveform::Sine, 440, 0.005f, 0.1f, 0.3f)}};
    // The note on the last step rings past the end of the loop.
    music.notes = {{.instrument = 0, .step = 3, .steps = 1, .ratio = 1, .velocity = 1}};
    const std::vector<float> loop = RenderMusic(music);
    ASSERT_EQ(loop.size(), FramesFor(1.0));
    const std::size_t step = loop.size() / 4;
    EXPECT_GT(Peak(loop.data() + 3 * step, step), 0.9f);
    EXPECT_GT(Peak(loop.data(), step / 2), 0.1f) << "its tail wraps to the start";
    EXPECT_EQ(Peak(loop.data() + step, step), 0.0f);

    // Held notes sound longer, transposed ones at their own pitch.
    music.notes = {{.instrument = 0, .step = 0, .steps = 3, .ratio = 0.5f, .velocity = 0.5f}};
    const std::vector<float> held = RenderMusic(music);
    EXPECT_GT(Peak(held.data() + 2 * step, step / 2), 0.45f);
    EXPECT_NEAR(test::ZeroCrossingHz(held.data(), step, kSampleRate), 220, 3);
}

}  // namespace
}  // namespace engine::audio
