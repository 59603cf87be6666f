/*
 * Checks the shipped sounds.json from two sides: how it sounds and how its loader complains. The
 * first test loads the file, renders it through a sound bank and measures the raw samples of the
 * effects and the music loop. The second breaks a fresh copy of the content once per case, loads
 * the whole game content from it and looks for the expected pieces in the error message. Ranges
 * and names in the cases therefore have to follow the loader's rules and the shipped file.
 */
#include "game/sound/sound_content.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/music_render.hpp"
#include "engine/audio/sound_bank.hpp"
#include "engine/audio/synth.hpp"
#include "game/content/content_file.hpp"
#include "game/sound/sound_names.hpp"
#include "support/content_copy.hpp"

namespace game {
namespace {

using content_test::ContentCopy;
using content_test::LoadError;
using ::testing::HasSubstr;

TEST(SoundContent, EveryShippedSoundIsAudibleShortAndWithinRange) {
    const SoundContent content =
        SoundContent::Load(ContentFile(BB_CONTENT_DIR, "sounds.json").Root());
    engine::audio::SoundBank bank(content.library);
    bank.Render();
    for (const char* name : sounds::kEffects) {
        const engine::audio::SoundId id = bank.Find(name);
        // An ASSERT, because the id is used to look up the sound on the next line and kNoSound
        // must not get that far.
        ASSERT_NE(id, engine::audio::kNoSound) << name;
        const auto& pcm = bank.sound(id).pcm;
        // The peak starts at 0, so a sound with no samples at all fails the lower bound too.
        float peak = 0;
        for (float s : pcm)
            peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f) << name;
        EXPECT_LE(peak, 1.5f) << name << ": layers that sum far past full scale only distort";
        EXPECT_LE(pcm.size(), engine::audio::FramesFor(2.5)) << name << ": effects stay short";
    }
    const engine::audio::SoundId theme = bank.FindMusic(sounds::kMusic);
    ASSERT_NE(theme, engine::audio::kNoSound);
    // 32 beats of 60/112 second come to about 17.14 seconds. The length must match to the frame,
    // so a note ringing past the last bar may not lengthen the loop.
    const auto& loop = bank.sound(theme).pcm;
    // Eight bars of four beats at 112 beats a minute.
    EXPECT_EQ(loop.size(), engine::audio::FramesFor(8 * 4 * 60.0 / 112));
    // Root mean square, not peak: a loop that is silent but for one loud note would fail. The sum
    // is a double because a float loses precision over so many small squares.
    double energy = 0;
    for (float s : loop)
        energy += static_cast<double>(s) * s;
    EXPECT_GT(std::sqrt(energy / static_cast<double>(loop.size())), 0.05);
}

TEST(SoundContent, EveryProblemNamesTheFileTheFieldAndWhatWasExpected) {
    struct Case {
        std::function<void(nlohmann::json&)> change;
        // Must not be empty: the first entry also labels the case when a check fails.
        std::vector<std::string> mentions;
    };
    // The explicit reference return matters: without it the lambda would return a copy and the
    // edits would never reach the file. A name that is not in the file is added by operator[], not
    // reported.
    auto effect = [](nlohmann::json& j, const char* name) -> nlohmann::json& {
        return j["effects"][name];
    };
    auto theme = [](nlohmann::json& j) -> nlohmann::json& { return j["music"]["theme"]; };
    // Messages count layers and sequence entries from 0 but pattern steps from 1: in "C2 H9 ..."
    // the bad note is the second entry and is reported as step 2.
    const std::vector<Case> cases = {
        {[&](auto& j) { effect(j, "drop")["layers"][0]["frequency"] = 5; },
         {"effects.drop.layers[0].frequency", "10 to 24000"}},
        {[&](auto& j) { effect(j, "tap")["layers"][0]["wave"] = "organ"; },
         {"effects.tap.layers[0].wave", "sine, square, triangle, saw, noise"}},
        {[&](auto& j) { effect(j, "hit")["layers"] = nlohmann::json::array(); },
         {"effects.hit.layers", "at least 1"}},
        {[&](auto& j) { effect(j, "coin")["layers"][1]["frequncy"] = 900; },
         {"effects.coin.layers[1].frequncy", "unknown field"}},
        {[&](auto& j) { effect(j, "coin")["layers"][0].erase("release"); },
         {"effects.coin.layers[0].release", "missing"}},
        {[&](auto& j) { effect(j, "coin")["layers"][0]["hold"] = 11; },
         {"effects.coin.layers[0].hold", "0 to 10"}},
        {[&](auto& j) { effect(j, "drop")["maxVoices"] = 17; },
         {"effects.drop.maxVoices", "1 to 16"}},
        {[&](auto& j) {
             // Takes lowPass away first, so that lowPassEnd is left without the field it depends
             // on.
             effect(j, "drop")["layers"][1].erase("lowPass");
             j["effects"]["drop"]["layers"][1]["lowPassEnd"] = 400;
         },
         {"effects.drop.layers[1].lowPassEnd", "needs lowPass"}},
        {[&](auto& j) {
             // Each zero is allowed by itself; only all three together leave the layer without
             // length. So the message names the layer and not one field.
             auto& l = effect(j, "tap")["layers"][0];
             l["attack"] = l["hold"] = l["release"] = 0;
         },
         {"effects.tap.layers[0]", "makes no sound"}},
        {[](auto& j) { j["effects"].erase("arrow"); },
         {"sounds.json", "effects", "\"arrow\", which is missing"}},
        {[](auto& j) {
             // Copied under another name before the erase, so music still holds a valid entry and
             // only the required name is missing.
             j["music"]["battle"] = j["music"]["theme"];
             j["music"].erase("theme");
         },
         {"music", "\"theme\", which is missing"}},
        {[&](auto& j) { theme(j)["tempo"] = 0; }, {"music.theme.tempo", "20 to 300"}},
        {[&](auto& j) { theme(j)["patterns"]["am"]["bass"] = "C2 H9 . . . . . . . . . . . . . ."; },
         {"music.theme.patterns.am.bass", "step 2", "\"H9\" is not a note"}},
        {[&](auto& j) { theme(j)["patterns"]["f"]["arp"] = "- F4 . . . . . . . . . . . . . ."; },
         {"music.theme.patterns.f.arp", "step 1", "holds nothing"}},
        {[&](auto& j) { theme(j)["patterns"]["c"]["kick"] = "X . . ."; },
         {"music.theme.patterns.c", "has 4 steps; the pattern's other lines have 16"}},
        {[&](auto& j) { theme(j)["patterns"]["g"]["tuba"] = "X"; },
         {"music.theme.patterns.g.tuba", "no instrument of that name"}},
        {[&](auto& j) { theme(j)["sequence"][1] = "bridge"; },
         {"music.theme.sequence[1]", "no pattern of that name"}},
        {[&](auto& j) {
             // "am" is an existing pattern, so the total length is the only thing wrong.
             for (int i = 0; i < 40; ++i)
                 theme(j)["sequence"].push_back("am");
         },
         {"music.theme.sequence", "longer than 60 seconds"}},
    };
    for (const Case& c : cases) {
        // A new copy for each case keeps one break from hiding or causing the next.
        ContentCopy copy;
        copy.Edit("sounds.json", c.change);
        // LoadError returns an empty string when the content loads, so a break the loader accepts
        // fails the check below.
        const std::string error = LoadError(copy);
        EXPECT_THAT(error, HasSubstr("sounds.json")) << c.mentions[0];
        for (const std::string& m : c.mentions)
            EXPECT_THAT(error, HasSubstr(m));
    }
}

}  // namespace
}  // namespace game
