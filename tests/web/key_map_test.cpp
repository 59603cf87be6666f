/*
 * Checks the translation from browser key names to engine keys. Letters match in either case,
 * longer names only as spelled, and any other name gives no key.
 */
#include "app/web/key_map.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Key;

TEST(WebKeyMap, BrowserKeyNamesBecomeEngineKeys) {
    struct Case {
        const char* name;
        std::optional<Key> key;
    };
    // The near misses probe the edges: "kk" begins with a valid letter, "enter" differs in case,
    // and "@" comes just before "A" in ASCII.
    const Case cases[] = {
        {"k", Key::K},
        {"L", Key::L},
        {"a", Key::A},
        {"Z", Key::Z},
        {"0", Key::Digit0},
        {"9", Key::Digit9},
        {" ", Key::Space},
        {"Enter", Key::Enter},
        {"Escape", Key::Escape},
        {"ArrowUp", Key::Up},
        {"Tab", Key::Tab},
        // Keys the engine has no name for, and near misses.
        {"", std::nullopt},
        {"é", std::nullopt},
        {"F1", std::nullopt},
        {"Shift", std::nullopt},
        {"kk", std::nullopt},
        {"enter", std::nullopt},
        {"@", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bb::web::KeyForName(c.name), c.key) << '"' << c.name << '"';
}

}  // namespace
