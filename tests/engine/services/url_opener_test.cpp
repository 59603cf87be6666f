/*
 * Checks which addresses may be opened and how the opener program is started. A fake launcher
 * records the argument lists it is handed, so refusals show as no call at all and each accepted
 * address as one program name and one address. The last test starts real processes through the
 * spawner.
 */
#include "engine/services/url_opener.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/services/detached_spawner.hpp"

namespace engine {
namespace {

using namespace std::string_literals;

struct FakeLauncher {
    std::vector<std::vector<std::string>> calls;
    bool result = true;
    UrlOpener::Launcher Get() {
        // Holds a pointer to the fake, which must therefore stay in place and outlive the opener
        // that uses it.
        return [this](const std::vector<std::string>& argv) {
            calls.push_back(argv);
            return result;
        };
    }
};

TEST(ServicesUrlOpenerTest, RefusesAnythingButAPlainHttpsAddress) {
    // The entry with \0 needs the s suffix: as a plain C string it would end at the zero byte and
    // turn into a valid address.
    const std::vector<std::string> refused = {
        "",
        "http://example.com",
        "javascript:alert(1)",
        "file:///etc/passwd",
        "mailto:a@b.c",
        "https",
        "https://",
        "https:///etc/passwd",
        "https://?q",
        " https://example.com",
        "https://example.com/a b",
        "https://example.com/\n",
        "https://example.com/\r\nInjected: log line",
        "https://example.com/\t",
        "https://example.com/\x7f",
        "https://example.com/\0hidden"s,
        "https://example.com/\"quoted\"",
        "https://example.com/`id`",
        "https://example.com/a\\b",
        "https://exa\u00e9mple.com",
        "https://example.com/<script>",
    };
    FakeLauncher launcher;
    UrlOpener opener(launcher.Get());
    for (const auto& url : refused) {
        // A new capture for each address makes the count of one apply to that address alone.
        LogCapture log;
        EXPECT_FALSE(opener.Open(url)) << url;
        ASSERT_EQ(log.Entries().size(), 1u) << url;
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
        // The address is quoted and escaped, so it cannot forge extra log lines.
        for (char c : log.Entries()[0].message)
            EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) << url;
    }
    EXPECT_TRUE(launcher.calls.empty());
}

TEST(ServicesUrlOpenerTest, HandsAcceptedAddressToTheOpenerAsOneArgument) {
    const std::vector<std::string> accepted = {
        "https://example.com",
        "HTTPS://Example.com/",
        "https://example.com/game?id=1&ref=a%20b;x=(y)#top",
        "https://user@example.com:8443/p/~me/[x]!$'*+,=",
    };
    FakeLauncher launcher;
    UrlOpener opener(launcher.Get());
    for (const auto& url : accepted)
        EXPECT_TRUE(opener.Open(url)) << url;
    ASSERT_EQ(launcher.calls.size(), accepted.size());
    for (size_t i = 0; i < accepted.size(); ++i)
        EXPECT_EQ(launcher.calls[i], (std::vector<std::string>{"xdg-open", accepted[i]}));

    launcher.result = false;
    EXPECT_FALSE(opener.Open(accepted[0])) << "a launch failure is passed on";
}

TEST(ServicesUrlOpenerTest, SpawnerStartsProgramsWithoutAShell) {
    DetachedSpawner spawner;
    LogCapture log;
    // A shell would run the part after the semicolon as a second command; here it stays a single
    // argument, which true ignores.
    EXPECT_TRUE(spawner.Spawn({"true", "ignored; rm -rf /"}));
    EXPECT_EQ(spawner.RunningCount(), 1u);
    EXPECT_FALSE(spawner.Spawn({"block-bastion-no-such-program"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "block-bastion-no-such-program"));
    // An empty list names no program to start.
    EXPECT_FALSE(spawner.Spawn({}));
}

}  // namespace
}  // namespace engine
