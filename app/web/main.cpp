// The game in a web page: the world, the player's saved store, haptics and the browser front
// end, set up once; then the browser runs the frames. Everything here lives for the page's life.
#include <optional>
#include <string>

#include "app/web/boot_screen.hpp"
#include "app/web/web_front_end.hpp"
#include "app/web/web_haptics.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/services/haptics_system.hpp"
#include "engine/storage/data_dir.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/storage/prefs_store.hpp"
#include "game/app_info.hpp"

int main() {
    static engine::World world;
    static engine::PrefsStore store(engine::ResolveDataDir(std::nullopt));
    engine::Prefs::Bind(&store);
    static bb::web::WebHaptics haptics;
    world.Use<engine::HapticsSystem>().SetBackend(&haptics);
    engine::Log::Info(std::string(game::kGameTitle) + " " + game::kGameVersion + " (web)");

    static bb::web::WebFrontEnd frontEnd(world, world.Use<bb::web::BootScreen>().renderList());
    frontEnd.Run();
    return 0;
}
