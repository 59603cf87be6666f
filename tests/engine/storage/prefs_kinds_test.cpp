// A key found as another kind than the one the game reads it as: a hand edit or another tool
// may move "Level" from ints to floats, and that must not cost the player their level.
#include <gtest/gtest.h>

#include <variant>

#include "engine/core/log.hpp"
#include "engine/storage/prefs_store.hpp"
#include "tests/engine/storage/scratch_dir.hpp"

namespace engine {
namespace {

enum class Ask { Int, Float, String };

// What the game gets for `key` asked as `ask` with the default 1 (or "1").
PrefValue ReadAs(const PrefsStore& store, Ask ask, const char* key) {
    switch (ask) {
        case Ask::Int:
            return store.GetInt(key, 1);
        case Ask::Float:
            return store.GetFloat(key, 1.0f);
        case Ask::String:
            return store.GetString(key, "1");
    }
    return {};
}

TEST(PrefsKindsTest, ExactValuesAreReadAndMovedOthersAreKeptAndReportedOnce) {
    struct Case {
        const char* file;
        Ask ask;
        PrefValue got;      // what the game gets
        const char* after;  // the file after the next save
        const char* warning;
    };
    const std::vector<Case> cases = {
        {R"({"ints": {}, "floats": {"Level": 6.0}, "strings": {}})", Ask::Int, 6,
         R"({"ints": {"Level": 6}, "floats": {}, "strings": {}})", "moved it to \"ints\""},
        {R"({"ints": {}, "floats": {"Level": -2147483648.0}, "strings": {}})", Ask::Int,
         std::numeric_limits<std::int32_t>::min(),
         R"({"ints": {"Level": -2147483648}, "floats": {}, "strings": {}})", "moved it"},
        {R"({"ints": {"Volume": 1}, "floats": {}, "strings": {}})", Ask::Float, 1.0f,
         R"({"ints": {}, "floats": {"Volume": 1.0}, "strings": {}})", "moved it to \"floats\""},
        {R"({"ints": {"Volume": 16777216}, "floats": {}, "strings": {}})", Ask::Float, 16777216.0f,
         R"({"ints": {}, "floats": {"Volume": 16777216.0}, "strings": {}})", "moved it"},
        // Nothing exact to give: the default, and the entry stays where it is.
        {R"({"ints": {}, "floats": {"Level": 6.5}, "strings": {}})", Ask::Int, 1,
         R"({"ints": {}, "floats": {"Level": 6.5}, "strings": {}})", "entry is kept"},
        {R"({"ints": {}, "floats": {"Level": 2147483648.0}, "strings": {}})", Ask::Int, 1,
         R"({"ints": {}, "floats": {"Level": 2.14748365e+09}, "strings": {}})", "entry is kept"},
        {R"({"ints": {"Volume": 16777217}, "floats": {}, "strings": {}})", Ask::Float, 1.0f,
         R"({"ints": {"Volume": 16777217}, "floats": {}, "strings": {}})", "entry is kept"},
        {R"({"ints": {}, "floats": {}, "strings": {"Level": "6"}})", Ask::Int, 1,
         R"({"ints": {}, "floats": {}, "strings": {"Level": "6"}})", "entry is kept"},
        {R"({"ints": {"Name": 6}, "floats": {}, "strings": {}})", Ask::String, std::string("1"),
         R"({"ints": {"Name": 6}, "floats": {}, "strings": {}})", "entry is kept"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        dir.Write("prefs.json", c.file);
        LogCapture log;
        {
            PrefsStore store(dir.Path());
            const char* key =
                std::string_view(c.file).find("Level") != std::string_view::npos
                    ? "Level"
                    : (std::string_view(c.file).find("Volume") != std::string_view::npos ? "Volume"
                                                                                         : "Name");
            EXPECT_EQ(ReadAs(store, c.ask, key), c.got) << c.file;
            EXPECT_EQ(ReadAs(store, c.ask, key), c.got) << "read again: " << c.file;
            ASSERT_EQ(log.Entries().size(), 1u) << "one warning: " << c.file;
            EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("\"") + key + "\"")) << c.file;
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.file;
            ASSERT_TRUE(store.Save());
        }
        EXPECT_EQ(dir.Read("prefs.json"), c.after) << c.file;
    }
}

TEST(PrefsKindsTest, AnUnreadableEntryReplacedByTheGameIsKeptInACopy) {
    ScratchDir dir;
    const std::string file = R"({"ints": {}, "floats": {"Level": 6.5}, "strings": {}})";
    dir.Write("prefs.json", file);
    LogCapture log;
    PrefsStore store(dir.Path());
    // The game writes back what it read: its default.
    store.SetInt("Level", store.GetInt("Level", 1));
    ASSERT_TRUE(store.Save());
    std::vector<std::string> copies;
    for (const std::string& name : dir.Names())
        if (name.starts_with("prefs.json.corrupt-"))
            copies.push_back(name);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(dir.Read(copies[0]), file);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, copies[0]));
    // Written over as the game asked; nothing was lost on the way.
    EXPECT_EQ(PrefsStore(dir.Path()).GetInt("Level", 0), 1);
}

}  // namespace
}  // namespace engine
