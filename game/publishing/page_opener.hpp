#pragma once
// The world's way to the player's browser, for the policy pages and the store page. The app
// installs the engine's opener, which opens only well-formed https:// addresses; with none
// installed (tests, headless runs) nothing is opened. An address that was never configured is
// reported instead of opened.
#include <string>
#include <string_view>

#include "engine/core/world_system.hpp"

namespace engine {
class UrlOpener;
}

namespace Nimbrel::Scripts {

class PageOpener : public engine::WorldSystem {
  public:
    explicit PageOpener(engine::World& world) : WorldSystem(world) {}

    // Not owned; nullptr opens nothing.
    void SetOpener(engine::UrlOpener* opener) { _opener = opener; }

    // `page` names the page in the log ("privacy policy"). Returns whether it was handed over.
    bool Open(std::string_view page, const std::string& url);

  private:
    engine::UrlOpener* _opener = nullptr;
};

}  // namespace Nimbrel::Scripts
