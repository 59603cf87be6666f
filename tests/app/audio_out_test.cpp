// --audio-out: the bot plays the first level while the engine's reference mixer writes what the
// game played into a WAV; the file is measured against what the state snapshot's field and towers
// sections show each frame.
#include "app/native/audio_out.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "app/native/autoplay_run.hpp"
#include "engine/audio/music_render.hpp"
#include "engine/storage/prefs.hpp"
#include "game/config/running_config.hpp"
#include "game/observation/game_sections.hpp"
#include "game/scene/game_content.hpp"
#include "game/scene/game_scenes.hpp"
#include "game/sound/sound_settings.hpp"
#include "storage/scratch_dir.hpp"

namespace {

constexpr std::size_t kFrameSamples = 800;  // 1/60 s at 48 kHz

struct Played {
    std::vector<std::int16_t> samples;
    std::int64_t frames = 0;
    std::vector<std::int64_t> drops;    // frames where more cells are busy than the frame before
    std::vector<std::int64_t> volleys;  // frames where arrows take off from towers with none up
    std::size_t musicLoop = 0;
};

std::uint32_t Le32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// One level played by the bot with the player's switches as given.
Played PlayFirstLevel(bool sound, bool music) {
    engine::ScratchDir dir;
    game::GameContent content = game::LoadGameContent(BB_CONTENT_DIR);
    engine::World world;
    world.random().Seed(3);
    engine::Prefs::SetInt(SoundSettings::Sound, sound ? 1 : 0);
    engine::Prefs::SetInt(SoundSettings::Music, music ? 1 : 0);
    game::StartGame(world, content);

    app::AudioOut out;
    std::string error;
    const std::string path = (dir / "level.wav").string();
    EXPECT_TRUE(out.Open(path, error)) << error;
    out.Attach(world);
    Played played;
    int busy = 0;
    bool flying = false;
    std::FILE* lines = std::tmpfile();
    const int status =
        app::RunAutoplay(world, world.Use<game::RunningConfig>().Balance(), 1, lines, lines, [&] {
            out.AfterFrame(world);
            // Only the two sections read here: the whole snapshot every frame was most of the run.
            const nlohmann::json field = game::dev::FieldState(world);
            const nlohmann::json towers = game::dev::TowersState(world);
            const std::int64_t frame = world.time().frameCount();
            int nowBusy = 0;
            if (field.is_object())
                for (const auto& cell : field["cells"])
                    nowBusy += cell["busy"].get<bool>() ? 1 : 0;
            if (nowBusy > busy)
                played.drops.push_back(frame);
            busy = nowBusy;
            bool nowFlying = false;
            for (const auto& tower : towers)
                nowFlying = nowFlying || tower["flying"].get<int>() > 0;
            if (nowFlying && !flying)
                played.volleys.push_back(frame);
            flying = nowFlying;
        });
    std::fclose(lines);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(out.Finish(world, error)) << error;
    played.frames = world.time().frameCount();

    const std::string wav = dir.Read("level.wav");
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le32(wav, 24), 48000u) << "sample rate";
    EXPECT_EQ(Le32(wav, 20) & 0xffff, 1u) << "PCM";
    EXPECT_EQ(Le32(wav, 22) & 0xffff, 1u) << "mono";
    EXPECT_EQ(Le32(wav, 40), wav.size() - 44) << "the data chunk holds every sample";
    played.samples.resize((wav.size() - 44) / 2);
    std::memcpy(played.samples.data(), wav.data() + 44, played.samples.size() * 2);
    const auto& theme = content.sound.library.music.front();
    played.musicLoop = engine::audio::MusicFrames(theme);
    return played;
}

double Rms(const Played& p, std::int64_t firstFrame, std::int64_t frames) {
    double sum = 0;
    std::size_t n = 0;
    for (std::int64_t f = firstFrame; f < firstFrame + frames; ++f)
        for (std::size_t i = 0; i < kFrameSamples; ++i) {
            // Frame f's samples were mixed after it, from f - 1 frames of time on.
            const std::size_t at = static_cast<std::size_t>(f - 1) * kFrameSamples + i;
            if (at < p.samples.size()) {
                sum += static_cast<double>(p.samples[at]) * p.samples[at];
                ++n;
            }
        }
    return n ? std::sqrt(sum / static_cast<double>(n)) / 32767 : 0;
}

// Each pair of switches is played once per test program, when a test first asks for it (CTest
// runs every test in a program of its own, so each plays only the levels it reads).
const Played& PlayedWith(bool sound, bool music) {
    static std::map<std::pair<bool, bool>, Played> played;
    auto it = played.find({sound, music});
    if (it == played.end())
        it = played.emplace(std::pair{sound, music}, PlayFirstLevel(sound, music)).first;
    return it->second;
}

TEST(AudioOut, TheFileLastsAsLongAsTheGameAndGetsLouderAtEveryDropAndVolley) {
    const Played* all = &PlayedWith(true, true);
    const Played* effectsOnly = &PlayedWith(true, false);
    const Played* musicOnly = &PlayedWith(false, true);
    EXPECT_EQ(all->samples.size(), static_cast<std::size_t>(all->frames) * kFrameSamples);
    ASSERT_GE(all->drops.size(), 4u) << "the first level takes several figures";
    ASSERT_GE(all->volleys.size(), 4u);
    EXPECT_EQ(all->drops, effectsOnly->drops) << "sound never changes how the game plays";
    EXPECT_EQ(all->volleys, musicOnly->volleys);
    for (const auto& [what, frames] : {std::pair{"drop", &all->drops}, {"volley", &all->volleys}})
        for (std::int64_t f : *frames) {
            // Alone, the effect rises out of silence: the three frames from the one that shows
            // it against the three before.
            EXPECT_GT(Rms(*effectsOnly, f, 3), 1.5 * Rms(*effectsOnly, f - 3, 3) + 0.01)
                << what << " at frame " << f;
            // Over the music, it is louder than the music alone at that moment (the music has
            // beats of its own, so "before" is no baseline there).
            EXPECT_GT(Rms(*all, f, 3), 1.2 * Rms(*musicOnly, f, 3))
                << what << " at frame " << f << " over the music";
        }
}

TEST(AudioOut, WithSoundOffOnlyTheMusicLoopPlays) {
    const Played& music = PlayedWith(false, true);
    // After its fade-in the music repeats sample for sample: no effect is mixed into it.
    const std::size_t from = 48000 * 2, loop = music.musicLoop;
    ASSERT_GT(music.samples.size(), from + loop + 48000);
    std::size_t differing = 0;
    for (std::size_t i = from; i + loop < music.samples.size(); ++i)
        differing += music.samples[i] != music.samples[i + loop] ? 1 : 0;
    EXPECT_EQ(differing, 0u);
    EXPECT_GT(Rms(music, 1, music.frames), 0.02) << "the music plays";
}

TEST(AudioOut, WithMusicOffOnlyEffectsSoundAndWithBothOffTheFileIsSilent) {
    const Played* effectsOnly = &PlayedWith(true, false);
    // Until the bot's first tap nothing plays: digital silence, no music under it.
    EXPECT_EQ(Rms(*effectsOnly, 1, 20), 0.0);
    EXPECT_GT(Rms(*effectsOnly, effectsOnly->drops.front(), 3), 0.02);

    const Played& silent = PlayedWith(false, false);
    EXPECT_EQ(silent.samples.size(), static_cast<std::size_t>(silent.frames) * kFrameSamples);
    std::size_t nonZero = 0;
    for (std::int16_t s : silent.samples)
        nonZero += s != 0 ? 1 : 0;
    EXPECT_EQ(nonZero, 0u);
}

}  // namespace
