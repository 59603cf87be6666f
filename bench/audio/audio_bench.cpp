// Sound: synthesising every sound of the shipped content (what the game does once at start),
// and the reference mixer's audio callback with sixteen effect voices and the music playing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/reference_mixer.hpp"
#include "engine/core/world.hpp"
#include "game/content/content_file.hpp"
#include "game/sound/sound_content.hpp"
#include "game/sound/sound_names.hpp"
#include "support/frame_loop.hpp"

namespace {

engine::audio::SoundLibrary ShippedSounds() {
    return game::SoundContent::Load(game::ContentFile(BB_CONTENT_DIR, "sounds.json").Root())
        .library;
}

void BM_RenderAllSounds(benchmark::State& state) {
    const engine::audio::SoundLibrary library = ShippedSounds();
    for (auto _ : state) {
        engine::audio::SoundBank bank(library);
        bank.Render();
        benchmark::DoNotOptimize(bank.sound(0).pcm.data());
    }
}
BENCHMARK(BM_RenderAllSounds)->Unit(benchmark::kMillisecond);

// One callback of the window's device: 1024 frames (21 ms) with every effect voice sounding,
// pitched, and the music looping. core_share: the share of one core the mixing takes.
void BM_MixSixteenVoices(benchmark::State& state) {
    engine::audio::SoundBank bank(ShippedSounds());
    bank.Render();
    engine::audio::ReferenceMixer mixer;
    mixer.LoadBank(bank);
    const int effects = bank.size() - 1;
    const auto restart = [&] {
        for (int v = 0; v < engine::audio::kEffectVoices; ++v)
            mixer.Start(v, v % effects, 0.9f + 0.02f * v, 0.9f, true);
    };
    restart();
    mixer.Start(engine::audio::kEffectVoices, bank.FindMusic(game::sounds::kMusic), 1, 0.5f, true);
    constexpr std::size_t kBlock = 1024;
    std::vector<float> out(kBlock);
    const bench::FrameRun run = bench::RunFrames(state, [&] {
        mixer.Mix(out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    });
    const double seconds = std::chrono::duration<double>(run.elapsed).count();
    const double audioSeconds = run.Frames() * kBlock / engine::audio::kSampleRate;
    state.counters["core_share_percent"] = 100 * seconds / audioSeconds;
    state.counters["voices"] = mixer.SoundingSlots();
}
BENCHMARK(BM_MixSixteenVoices);

// The game's side of sound in a frame: a burst of plays (merged, capped, stealing) and the
// system's frame update, with the reference mixer as the backend.
void BM_AudioSystemFrame(benchmark::State& state) {
    engine::World world;
    auto& audio = world.Use<engine::audio::AudioSystem>();
    audio.Load(ShippedSounds());
    engine::audio::ReferenceMixer mixer;
    audio.SetBackend(&mixer);
    audio.PlayMusic(game::sounds::kMusic);
    std::vector<float> out(800);
    std::size_t next = 0;
    const auto frame = [&] {
        for (int i = 0; i < 6; ++i)
            audio.Play(game::sounds::kEffects[next++ % std::size(game::sounds::kEffects)]);
        audio.Play(game::sounds::kArrow);
        world.Tick(1.0 / 60.0);
        mixer.Mix(out.data(), out.size());
    };
    for (int i = 0; i < 120; ++i)
        frame();
    bench::RunFrames(state, frame);
}
BENCHMARK(BM_AudioSystemFrame);

}  // namespace
