// The start screen says so when saved progress was lost, until the first tap, and says nothing
// on any other start.
#include "game/ui/saved_progress_notice.hpp"

#include <gtest/gtest.h>

#include "engine/storage/prefs.hpp"
#include "engine/ui/text.hpp"
#include "storage/scratch_dir.hpp"
#include "support/game_session.hpp"

namespace {

// The notice's lines on screen now (none when it is not shown).
std::vector<std::string> NoticeLines(engine::World& world) {
    std::vector<std::string> lines;
    const auto* notice = world.FindFirstObjectOfType<UI::SavedProgressNotice>();
    if (!notice)
        return lines;
    const engine::Transform& panel = notice->transform();
    for (int i = 0; i < panel.childCount(); ++i)
        if (auto* text = panel.GetChild(i)->gameObject().GetComponent<engine::Text>())
            lines.push_back(text->text());
    return lines;
}

TEST(SavedProgressNoticeTest, ShownOnlyWhenProgressWasLostAndGoneAtTheFirstTap) {
    struct Case {
        const char* name;
        const char* prefs;   // nullptr: no file
        const char* backup;  // nullptr: no file
        bool shown;
    };
    const std::vector<Case> cases = {
        {"first run", nullptr, nullptr, false},
        {"damaged, no backup", "{\"ints\": {\"Level\": 6}", nullptr, true},
        {"damaged, good backup", "{", R"({"ints": {"Level": 5}})", false},
        {"damaged, damaged backup", "{", "[", true},
    };
    for (const auto& c : cases) {
        test::GameSession session(test::GameSession::Store::Unbound);
        engine::ScratchDir dir;
        if (c.prefs)
            dir.Write("prefs.json", c.prefs);
        if (c.backup)
            dir.Write("prefs.json.bak", c.backup);
        engine::PrefsStore store(dir.Path());
        engine::ScopedPrefsBinding binding(session.world, store);
        session.Boot();
        session.Settle();
        const std::vector<std::string> expected =
            c.shown ? std::vector<std::string>{UI::SavedProgressNotice::kFirstLine,
                                               UI::SavedProgressNotice::kSecondLine}
                    : std::vector<std::string>{};
        EXPECT_EQ(NoticeLines(session.world), expected) << c.name;
        if (!c.shown)
            continue;
        // A tap anywhere, even on nothing: the notice goes, and play goes on below it.
        auto& input = session.world.Use<engine::InputSystem>();
        input.PointerDown(0, {5, 5});
        session.Tick();
        input.PointerUp(0, {5, 5});
        session.Tick();
        EXPECT_TRUE(NoticeLines(session.world).empty()) << c.name;
    }
}

}  // namespace
