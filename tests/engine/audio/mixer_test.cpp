/*
 * Checks the reference mixer by its samples: limiting, playback rate, looping, gain ramps, pausing
 * and the handover when a voice is restarted. Each test renders a small bank, loads it into a
 * mixer of its own, starts voices and pulls buffers with Mix, which moves playback on by the
 * length of the buffer. Checks then look at windows of those buffers, so their offsets depend on
 * how much was mixed before.
 */
#include "engine/audio/reference_mixer.hpp"

#include <gtest/gtest.h>

#include "engine/audio/synth.hpp"
#include "signal.hpp"

namespace engine::audio {
namespace {

// A bank of one loud square (0.5 s), one short sine (0.1 s) and one loop (0.25 s).
SoundBank TestBank() {
    SynthLayer square;
    square.wave = Waveform::Square;
    square.frequency = square.frequencyEnd = 110;
    square.attack = 0;
    square.hold = 0.5f;
    square.release = 0;
    // Copied from the square, so the sine has the same hard edges and its length is just its hold.
    SynthLayer sine = square;
    sine.wave = Waveform::Sine;
    sine.frequency = sine.frequencyEnd = 1000;
    sine.hold = 0.1f;
    MusicDesc loop;
    loop.name = "loop";
    // At 240 beats a minute one step lasts 0.25 s, and the loop is a single step.
    loop.tempo = 240;
    loop.stepsPerBeat = 1;
    loop.totalSteps = 1;
    loop.instruments = {{sine}};
    loop.notes = {{.instrument = 0, .step = 0, .steps = 1, .ratio = 1, .velocity = 1}};
    SoundLibrary lib;
    lib.effects = {{.name = "square", .layers = {square}}, {.name = "sine", .layers = {sine}}};
    lib.music = {loop};
    SoundBank bank(lib);
    // The sounds must be rendered before use; the limiter test also reads a sound's pcm directly.
    bank.Render();
    return bank;
}

TEST(ReferenceMixer, SixteenLoudVoicesAreLimitedNeverWrapped) {
    const SoundBank bank = TestBank();
    ReferenceMixer mixer;
    mixer.LoadBank(bank);
    // Rate 1 and gain 1 on every voice keep out[i] in line with pcm[i], which the comparison of
    // signs below needs.
    for (int v = 0; v < kEffectVoices; ++v)
        mixer.Start(v, bank.Find("square"), 1, 1, false);
    std::vector<float> out(kSampleRate / 4);
    mixer.Mix(out.data(), out.size());
    const float* pcm = bank.sound(bank.Find("square")).pcm.data();
    std::size_t loud = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        ASSERT_LE(std::abs(out[i]), 1.0f) << i;
        // Sixteen times a full-scale square: where it is far from zero the output keeps its
        // sign and stays loud, as limiting does (wrapping would flip it).
        if (std::abs(pcm[i]) > 0.9f) {
            EXPECT_EQ(out[i] > 0, pcm[i] > 0) << i;
            EXPECT_GT(std::abs(out[i]), 0.5f) << i;
            ++loud;
        }
    }
    // Makes sure the checks inside the loop really ran, on more than half of the samples.
    EXPECT_GT(loud, out.size() / 2);
}

TEST(ReferenceMixer, RateLengthLoopingAndVoicesThatRunOut) {
    const SoundBank bank = TestBank();
    struct Case {
        const char* name;
        float rate;
        bool loop;
        std::size_t soundingFrames;  // then silence; 0: still sounding at the end
    };
    const Case cases[] = {
        {"sine", 1, false, FramesFor(0.1)},
        {"sine", 2, false, FramesFor(0.05)},
        {"sine", 0.5f, false, FramesFor(0.2)},
        {"loop", 1, true, 0},
    };
    for (const Case& c : cases) {
        ReferenceMixer mixer;
        mixer.LoadBank(bank);
        const SoundId id = c.loop ? bank.FindMusic(c.name) : bank.Find(c.name);
        mixer.Start(0, id, c.rate, 0.5f, c.loop);
        std::vector<float> out(FramesFor(0.4));
        mixer.Mix(out.data(), out.size());
        // 0.27 s is 0.02 s into the second round, where the note sounds; 0.36 s is 0.11 s into it,
        // just after the note has ended.
        if (c.soundingFrames == 0) {
            // The loop is 0.25 s long, its note sounds for its first 0.1 s, every time round.
            EXPECT_GT(test::Peak(out.data() + FramesFor(0.27), 480), 0.4f) << c.name;
            EXPECT_EQ(test::Peak(out.data() + FramesFor(0.36), 480), 0.0f) << c.name;
            EXPECT_EQ(mixer.SoundingSlots(), 1);
        } else {
            const std::size_t end = c.soundingFrames;
            // Looks at the last 10 ms before the expected end, then at everything after it, with a
            // few samples of slack around the edge. A voice that has run out must also have freed
            // its slot.
            EXPECT_GT(test::Peak(out.data() + end - 480, 470), 0.4f) << c.rate;
            EXPECT_EQ(test::Peak(out.data() + end + 2, out.size() - end - 2), 0.0f) << c.rate;
            EXPECT_EQ(mixer.SoundingSlots(), 0);
        }
        // 2400 samples are 0.05 s, the length of the shortest case, so the window holds sound in
        // every case. Rate 2 must read about 2000 Hz.
        EXPECT_NEAR(test::ZeroCrossingHz(out.data(), 2400, kSampleRate), 1000 * c.rate, 30)
            << c.name;
    }
}

TEST(ReferenceMixer, GainChangesAndStopsRampInsteadOfClicking) {
    const SoundBank bank = TestBank();
    ReferenceMixer mixer;
    mixer.LoadBank(bank);
    mixer.Start(3, bank.FindMusic("loop"), 1, 0.8f, true);
    std::vector<float> out(2400);
    mixer.Mix(out.data(), out.size());
    mixer.SetGain(3, 0.2f);
    mixer.Mix(out.data(), out.size());
    // A 1 kHz sine moves at most 2*pi*1000/48000 of its amplitude per sample.
    float biggestStep = 0;
    for (std::size_t i = 1; i < out.size(); ++i)
        biggestStep = std::max(biggestStep, std::abs(out[i] - out[i - 1]));
    // The sine alone moves at most 0.131 of its amplitude per sample, so 0.112 leaves little room,
    // while a sudden drop from 0.8 to 0.2 near a crest would be a step of about 0.6.
    EXPECT_LT(biggestStep, 0.8f * 0.14f);
    EXPECT_NEAR(test::Peak(out.data() + ReferenceMixer::kRampFrames, 1000), 0.2f, 0.01f);

    mixer.Stop(3);
    mixer.Mix(out.data(), out.size());
    EXPECT_LT(test::Peak(out.data(), 10), 0.21f);
    EXPECT_EQ(test::Peak(out.data() + ReferenceMixer::kRampFrames + 1, 1000), 0.0f);
    EXPECT_EQ(mixer.SoundingSlots(), 0);
}

TEST(ReferenceMixer, PausedIsSilentAndResumesWhereItWas) {
    const SoundBank bank = TestBank();
    ReferenceMixer steady, paused;
    for (ReferenceMixer* m : {&steady, &paused}) {
        m->LoadBank(bank);
        m->Start(0, bank.Find("square"), 1, 0.5f, false);
    }
    std::vector<float> a(4800), b(4800);
    steady.Mix(a.data(), 1000);
    paused.Mix(b.data(), 1000);
    paused.SetPaused(true);
    std::vector<float> silent(4800);
    paused.Mix(silent.data(), silent.size());
    EXPECT_EQ(test::Peak(silent.data(), silent.size()), 0.0f);
    paused.SetPaused(false);
    steady.Mix(a.data(), a.size());
    paused.Mix(b.data(), b.size());
    // Both buffers now hold the 4800 samples after the first 1000. Exact equality means the pause
    // neither moved the position nor left a ramp behind on resuming.
    EXPECT_EQ(a, b);
}

TEST(ReferenceMixer, AReplacedVoiceFadesOutBesideItsSuccessor) {
    const SoundBank bank = TestBank();
    ReferenceMixer mixer;
    mixer.LoadBank(bank);
    mixer.Start(0, bank.Find("square"), 1, 0.5f, false);
    std::vector<float> out(100);
    mixer.Mix(out.data(), out.size());
    mixer.Start(0, bank.Find("sine"), 1, 0.5f, false);
    // One voice fills two slots while the replaced sound fades out; after the ramp only the
    // successor is left.
    EXPECT_EQ(mixer.SoundingSlots(), 2);
    std::vector<float> more(ReferenceMixer::kRampFrames + 10);
    mixer.Mix(more.data(), more.size());
    EXPECT_EQ(mixer.SoundingSlots(), 1);
    // Out-of-range voices and sounds are ignored, not written past an array.
    mixer.Start(kVoices, 0, 1, 1, false);
    mixer.Start(-1, 0, 1, 1, false);
    // The bank's size is one past its last valid id.
    mixer.Start(1, bank.size(), 1, 1, false);
    mixer.SetGain(99, 1);
    mixer.Stop(-5);
    EXPECT_EQ(mixer.SoundingSlots(), 1);
}

}  // namespace
}  // namespace engine::audio
