/*
 * Drives the audio system with world ticks of a sixtieth of a second and checks which calls reach
 * its backend and with what gains. The fixture loads a small library, attaches a recording backend
 * and clears its log, so the expected lines begin with the test's own calls. Sound ids in those
 * lines are positions in the library, effects first and music after them; music loops appear on
 * voices 16 and 17. The last test puts the reference mixer in the recorder's place and measures
 * the samples it produces.
 */
#include "engine/audio/audio_system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/reference_mixer.hpp"
#include "engine/core/world.hpp"
#include "signal.hpp"

namespace engine::audio {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// What the system told its backend, one line per decision.
class RecordingBackend : public AudioBackend {
  public:
    void LoadBank(const SoundBank& bank) override {
        lines.push_back("load " + std::to_string(bank.size()));
    }
    // A line reads voice, sound, loop: "start 16 5 loop" is sound 5 looping on voice 16. The rate
    // is not recorded, and the gain goes to the array, where it can be compared with a tolerance.
    void Start(int voice, SoundId sound, float, float gain, bool loop) override {
        lines.push_back("start " + std::to_string(voice) + " " + std::to_string(sound) +
                        (loop ? " loop" : ""));
        gains[voice] = gain;
    }
    // Leaves no line, so fades and volume changes do not disturb the exact lists of lines; tests
    // read the latest value from gains.
    void SetGain(int voice, float gain) override { gains[voice] = gain; }
    void Stop(int voice) override {
        lines.push_back("stop " + std::to_string(voice));
        gains[voice] = 0;
    }
    void SetPaused(bool paused) override { lines.push_back(paused ? "pause" : "resume"); }

    std::vector<std::string> lines;
    float gains[kVoices] = {};
};

// With no attack or release the hold sets the length, which lets tests count the frames until a
// voice ends.
SynthLayer Blip(float seconds) {
    SynthLayer l;
    l.attack = 0;
    l.hold = seconds;
    l.release = 0;
    return l;
}

// Both variations are zero, so gains and lengths come out exact; the one test that needs variation
// sets it on its own copy of the library.
EffectDesc Effect(std::string name, int priority, int maxVoices, float seconds = 0.5f,
                  bool ducks = false) {
    return {.name = std::move(name),
            .layers = {Blip(seconds)},
            .volume = 1,
            .priority = priority,
            .maxVoices = maxVoices,
            .pitchVariation = 0,
            .volumeVariation = 0,
            .ducksMusic = ducks};
}

// The order fixes the ids the tests expect: low 0, mid 1, two 2, blast 3, short 4, then theme 5
// and other 6. An effect inserted in the middle shifts every id after it.
SoundLibrary Library() {
    MusicDesc theme;
    theme.name = "theme";
    theme.tempo = 120;
    theme.stepsPerBeat = 1;
    theme.totalSteps = 2;
    theme.volume = 0.5f;
    theme.instruments = {{Blip(0.2f)}};
    theme.notes = {{.instrument = 0, .step = 0, .steps = 1, .ratio = 1, .velocity = 1}};
    MusicDesc other = theme;
    other.name = "other";
    SoundLibrary lib;
    lib.effects = {Effect("low", 1, 16), Effect("mid", 5, 16), Effect("two", 5, 2),
                   Effect("blast", 8, 2, 0.5f, true), Effect("short", 5, 16, 0.05f)};
    lib.music = {theme, other};
    return lib;
}

// The world must be declared before audio, because members are initialised in that order and the
// reference is taken from the world.
struct Fixture {
    World world;
    AudioSystem& audio = world.Use<AudioSystem>();
    RecordingBackend backend;
    Fixture() {
        audio.Load(Library());
        audio.SetBackend(&backend);
        backend.lines.clear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Tick(kFrame);
    }
};

TEST(AudioSystem, TheVoiceLimitGivesWayByPriorityThenAge) {
    Fixture f;
    // One frame passes between plays because calls for the same sound within a frame make one
    // copy. An effect lasts 0.5 s, or 30 frames, so the first is still sounding when the last
    // voice fills.
    for (int i = 0; i < kEffectVoices; ++i) {
        ASSERT_TRUE(f.audio.Play("mid"));
        f.Frames(1);
    }
    EXPECT_EQ(f.audio.SoundingEffects(), kEffectVoices);
    f.backend.lines.clear();
    EXPECT_FALSE(f.audio.Play("low")) << "every voice is busy with something more important";
    EXPECT_TRUE(f.audio.Play("blast"));
    EXPECT_TRUE(f.audio.Play("mid"));
    // Blast (priority 8) takes voice 0, the oldest mid. The new mid then takes voice 1, so an
    // equal priority is enough to replace an older voice. No stop line comes before either start.
    EXPECT_EQ(f.backend.lines, (std::vector<std::string>{"start 0 3", "start 1 1"}))
        << "the oldest of the weakest voices are taken";
    EXPECT_EQ(f.audio.SoundingEffects(), kEffectVoices);
}

TEST(AudioSystem, CopiesOfOneSoundAreCappedAndOneFrameMakesOneCopy) {
    Fixture f;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(f.audio.Play("two"));
        f.Frames(1);
    }
    EXPECT_EQ(f.audio.SoundingEffects(), 2);
    // The cap is two copies, so the third start takes over voice 0, the older one, and the pattern
    // alternates from there.
    EXPECT_EQ(f.backend.lines, (std::vector<std::string>{"start 0 2", "start 1 2", "start 0 2",
                                                         "start 1 2", "start 0 2"}));
    f.backend.lines.clear();
    // Ten calls in one frame with volumes from 0 to 0.9 give a single start, on voice 2 because
    // "two" still holds 0 and 1. The gain rises to the loudest call, and the count of started
    // effects grows by one, from 5 to 6.
    for (int i = 0; i < 10; ++i)
        f.audio.Play("mid", {.volume = 0.1f * i});
    EXPECT_EQ(f.backend.lines, std::vector<std::string>{"start 2 1"});
    EXPECT_NEAR(f.backend.gains[2], 0.9f, 1e-6f) << "the loudest call of the frame";
    EXPECT_EQ(f.audio.EffectsStarted(), 6u);
}

TEST(AudioSystem, VoicesEndOnTheClockAndPauseHoldsIt) {
    Fixture f;
    f.audio.Play("short");  // 0.05 s: three frames
    f.Frames(2);
    EXPECT_EQ(f.audio.SoundingEffects(), 1);
    f.audio.SetPaused(true);
    EXPECT_FALSE(f.audio.Play("mid")) << "nothing starts while paused";
    f.Frames(30);
    EXPECT_EQ(f.audio.SoundingEffects(), 1) << "paused: the voice is held, not ended";
    f.audio.SetPaused(false);
    // The third unpaused frame ends the sound; the 30 paused ones did not count. A voice that runs
    // out by itself sends no stop to the backend, as the list below shows.
    f.Frames(1);
    EXPECT_EQ(f.audio.SoundingEffects(), 0);
    EXPECT_EQ(f.backend.lines, (std::vector<std::string>{"start 0 4", "pause", "resume"}));
}

TEST(AudioSystem, MusicFadesInCrossesToAnotherLoopAndDucksUnderLoudEffects) {
    Fixture f;
    f.audio.PlayMusic("theme", 1.0f);
    EXPECT_EQ(f.backend.lines, std::vector<std::string>{"start 16 5 loop"});
    // Half of the one-second fade. The 40 frames after it pass the end at frame 60, so the level
    // is then exactly 1.
    f.Frames(30);
    EXPECT_NEAR(f.audio.MusicLevel(), 0.5f, 0.02f);
    f.Frames(40);
    EXPECT_FLOAT_EQ(f.audio.MusicLevel(), 1);
    EXPECT_FLOAT_EQ(f.backend.gains[16], 0.5f) << "the loop's own volume";

    f.audio.Play("blast");
    f.Frames(10);
    EXPECT_NEAR(f.audio.duck(), AudioSystem::kDuckGain, 0.02f);
    EXPECT_NEAR(f.backend.gains[16], 0.5f * AudioSystem::kDuckGain, 0.01f);
    // Four seconds, enough for the half-second blast to end and the duck to recover fully.
    f.Frames(240);
    EXPECT_FLOAT_EQ(f.audio.duck(), 1) << "back up once the blast is over";

    f.backend.lines.clear();
    f.audio.PlayMusic("other", 0.5f);
    f.Frames(60);
    // The new loop starts on the other music voice while the old one fades, and the old one is
    // stopped only when the half-second cross is over.
    EXPECT_EQ(f.backend.lines, (std::vector<std::string>{"start 17 6 loop", "stop 16"}));
    EXPECT_EQ(f.audio.music(), f.audio.bank().FindMusic("other"));
    f.audio.StopMusic(0.25f);
    f.Frames(20);
    EXPECT_EQ(f.audio.music(), kNoSound);
    EXPECT_EQ(f.audio.MusicLevel(), 0);
}

TEST(AudioSystem, SwitchesSilenceAtOnceAndMusicComesBack) {
    Fixture f;
    f.audio.PlayMusic("theme", 0);
    f.audio.Play("mid");
    f.backend.lines.clear();

    f.audio.SetEffectsEnabled(false);
    EXPECT_EQ(f.backend.lines, std::vector<std::string>{"stop 0"});
    EXPECT_FALSE(f.audio.Play("mid"));
    EXPECT_EQ(f.audio.music(), f.audio.bank().FindMusic("theme")) << "music plays on";

    f.audio.SetMusicEnabled(false);
    EXPECT_EQ(f.audio.music(), kNoSound);
    f.audio.PlayMusic("other");
    EXPECT_EQ(f.audio.music(), kNoSound) << "remembered, not played";
    f.audio.SetMusicEnabled(true);
    EXPECT_EQ(f.audio.music(), f.audio.bank().FindMusic("other"));
    // Everything happens without a tick. The request made while music was off left no line, and
    // switching it on started "other" rather than the earlier theme.
    EXPECT_EQ(f.backend.lines, (std::vector<std::string>{"stop 0", "stop 16", "start 16 6 loop"}));
    f.audio.SetEffectsEnabled(true);
    EXPECT_TRUE(f.audio.Play("mid"));
}

TEST(AudioSystem, VolumesMultiplyAndBadValuesAreSafe) {
    Fixture f;
    f.audio.PlayMusic("theme", 0);
    f.audio.Play("mid", {.volume = 0.5f});
    f.audio.SetVolume(Bus::Master, 0.5f);
    f.audio.SetVolume(Bus::Effects, 0.5f);
    f.audio.SetVolume(Bus::Music, 2.0f);  // clamped to 1
    // Call volume 0.5, effects bus 0.5 and master 0.5 give 0.125 on a voice already sounding. For
    // the music below, the loop's own 0.5, a bus clamped to 1 and master 0.5 give 0.25.
    EXPECT_FLOAT_EQ(f.backend.gains[0], 0.5f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(f.backend.gains[16], 0.5f * 1 * 0.5f);
    f.audio.SetVolume(Bus::Effects, std::nanf(""));
    EXPECT_EQ(f.backend.gains[0], 0);
    // A negative volume or a NaN pitch does not refuse the play, while an unknown name does. An
    // unknown music name leaves the current loop playing.
    EXPECT_TRUE(f.audio.Play("low", {.volume = -3, .pitch = std::nanf("")}));
    EXPECT_FALSE(f.audio.Play("nothing by this name"));
    f.audio.PlayMusic("nor this");
    EXPECT_EQ(f.audio.music(), f.audio.bank().FindMusic("theme"));
}

// Both worlds start from the same seed and tick equally often, but only one plays a varied sound.
// If the variation drew from the world's generator, the next draws would differ.
TEST(AudioSystem, VariationNeverTouchesTheWorldsRandomNumbers) {
    SoundLibrary lib = Library();
    lib.effects[1].pitchVariation = 3;
    lib.effects[1].volumeVariation = 0.5f;
    World quiet, loud;
    quiet.random().Seed(7);
    loud.random().Seed(7);
    loud.Use<AudioSystem>().Load(lib);
    for (int i = 0; i < 50; ++i) {
        loud.Use<AudioSystem>().Play("mid");
        loud.Tick(kFrame);
        quiet.Tick(kFrame);
    }
    EXPECT_EQ(quiet.random().Range(0, 1000000), loud.random().Range(0, 1000000));
}

TEST(AudioSystem, AHeadlessMixIsLouderWhileAnEffectPlaysAndSilentWithBothSwitchesOff) {
    World world;
    auto& audio = world.Use<AudioSystem>();
    SoundLibrary lib = Library();
    lib.effects[1].layers[0].wave = Waveform::Square;
    audio.Load(lib);
    ReferenceMixer mixer;
    audio.SetBackend(&mixer);
    audio.PlayMusic("theme", 0);
    // 800 samples are one sixtieth of a second at 48000 Hz, so each mix covers exactly one tick.
    std::vector<float> frame(800);
    auto next = [&] {
        world.Tick(kFrame);
        mixer.Mix(frame.data(), frame.size());
        return test::Rms(frame.data(), frame.size());
    };
    for (int i = 0; i < 30; ++i)
        next();
    const double musicOnly = next();
    audio.Play("mid");
    EXPECT_GT(next(), musicOnly + 0.2);
    audio.SetEffectsEnabled(false);
    audio.SetMusicEnabled(false);
    // The fade fits inside this one frame of almost 17 ms, so the ten frames after it must be
    // exactly zero.
    next();  // the 4 ms fade-out
    for (int i = 0; i < 10; ++i) {
        next();
        EXPECT_EQ(test::Peak(frame.data(), frame.size()), 0.0f) << "digital silence";
    }
}

}  // namespace
}  // namespace engine::audio
