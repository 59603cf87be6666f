#pragma once
// A world holding only the publishing objects, built from the shipped content, on a file-backed
// store in a folder the test chooses (so a second run can read what the first one saved). Every
// analytics event is recorded and every log line captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/services/analytics_sink.hpp"
#include "engine/services/url_opener.hpp"
#include "engine/storage/prefs.hpp"
#include "game/publishing/analytics_service.hpp"
#include "game/publishing/page_opener.hpp"
#include "game/publishing/publishing_builder.hpp"
#include "game/scene/game_content.hpp"

namespace test {

struct RecordingSink : engine::AnalyticsSink {
    struct Event {
        std::string name;
        nlohmann::json properties;
    };
    void Send(std::string_view event, const nlohmann::json& properties) override {
        events.push_back({std::string(event), properties});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& e : events)
            names.push_back(e.name);
        return names;
    }
    std::vector<Event> events;
};

// Remembers the pages handed to the browser instead of starting one.
struct RecordingBrowser {
    std::vector<std::string> opened;
    engine::UrlOpener opener{[this](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    }};
};

class PublishingWorld {
  public:
    explicit PublishingWorld(const std::filesystem::path& dataDir)
        : content(game::LoadGameContent(BB_CONTENT_DIR)), store(dataDir), binding(world, store) {
        world.Use<Nimbrel::Scripts::AnalyticsService>().SetSink(&sink);
        world.Use<Nimbrel::Scripts::PageOpener>().SetOpener(&browser.opener);
    }

    // The publishing objects as the game scene has them; `content` may be changed before.
    void Build() {
        world.BeginConstruction();
        game::BuildPublishing(world, content.publishing, content.ui.colours);
        world.EndConstruction();
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Tick(1.0 / 60.0);
    }
    void RunSeconds(double seconds) { Tick(static_cast<int>(seconds * 60 + 0.5)); }

    engine::LogCapture log;
    game::GameContent content;
    RecordingSink sink;
    RecordingBrowser browser;
    engine::PrefsStore store;
    engine::World world;
    engine::ScopedPrefsBinding binding;
};

}  // namespace test
