#pragma once
// Opens web pages (store page, privacy policy) in the player's browser. Only well-formed
// https:// addresses are opened; anything else is refused with a warning, since a crafted
// address handed to the system opener could run or reveal local things.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Why `url` may not be opened, or nullopt if it may: it must start with https:// and a host, and
// contain only characters that can appear in a URI (no whitespace, controls, quotes or
// non-ASCII bytes; those must be percent-encoded).
std::optional<std::string_view> UrlRefusalReason(std::string_view url);

class UrlOpener {
  public:
    // Starts a program from an argument vector; returns whether it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static constexpr std::string_view kOpenerProgram = "xdg-open";

    // Launches the desktop's opener program.
    UrlOpener();
    explicit UrlOpener(Launcher launcher);

    // Returns whether the page was handed to the opener; never waits for it.
    bool Open(std::string_view url);

  private:
    Launcher launcher_;
};

}  // namespace engine
