// The game in a web page: the world, the player's saved store, haptics, the state snapshot the
// page can ask for and the browser front end, set up once; then the browser runs the frames.
// Everything here lives for the page's life.
#include <cstdint>
#include <optional>
#include <string>

#include "app/web/page_bindings.hpp"
#include "app/web/page_seed.hpp"
#include "app/web/screen_awake.hpp"
#include "app/web/web_audio.hpp"
#include "app/web/web_front_end.hpp"
#include "app/web/web_haptics.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/services/haptics_system.hpp"
#include "engine/storage/data_dir.hpp"
#include "engine/storage/prefs_store.hpp"
#include "game/common/app_info.hpp"
#include "game/content/content_error.hpp"
#include "game/observation/game_sections.hpp"
#include "game/observation/state_snapshot.hpp"
#include "game/scene/game_content.hpp"
#include "game/scene/game_scenes.hpp"

int main() {
    static game::GameContent content;
    try {
        // Packaged into the page at build time.
        content = game::LoadGameContent("/content");
    } catch (const game::ContentError& e) {
        engine::Log::Error(std::string("bad content: ") + e.what());
        return 2;
    }
    // The store first: the world may still write to it while it is torn down.
    static engine::PrefsStore store(engine::ResolveDataDir(std::nullopt));
    static engine::World world;
    world.prefs().Bind(&store);
    const std::uint64_t seed = bb::web::PageSeed();
    world.random().Seed(seed);
    // In the console, so a game a player reports can be played again with ?seed=N.
    engine::Log::Info("random seed " + std::to_string(seed));
    static bb::web::WebHaptics haptics;
    world.Use<engine::HapticsSystem>().SetBackend(&haptics);
    engine::Log::Info(std::string(game::kGameTitle) + " " + game::kGameVersion + " (web)");
    game::StartGame(world, content);
    world.Use<bb::web::ScreenAwake>();
    static bb::web::WebAudio sound;
    world.Use<engine::audio::AudioSystem>().SetBackend(&sound);
    // Taken only when the page asks, so frames pay nothing for it.
    game::dev::AddGameSections(world.Use<game::dev::StateSnapshot>());
    bb_expose_snapshot([]() -> const char* {
        static std::string text;
        text = world.Use<game::dev::StateSnapshot>().Take().dump();
        return text.c_str();
    });

    static bb::web::WebFrontEnd frontEnd(world, world.Use<engine::RenderSystem>().list());
    // Packaged into the page at build time: the label font, cut down to the characters the
    // game shows.
    return frontEnd.Run("/fonts/labels.ttf") ? 0 : 1;
}
