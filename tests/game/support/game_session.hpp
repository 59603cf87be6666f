#pragma once
// The whole game booted on the fake clock with the repo's content. Tests drive it through the
// engine's input, like a player. Everything a session holds is its own, so two sessions may run
// on two threads at once.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/services/haptics_system.hpp"
#include "engine/services/recording_haptics_backend.hpp"
#include "engine/ui/rect_layout.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/scene/game_content.hpp"
#include "game/scene/game_scenes.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/losing_window.hpp"
#include "game/ui/scene_ui.hpp"
#include "game/ui/victory_window.hpp"
#include "support/kept_find.hpp"
#include "support/tap.hpp"
#include "support/temp_store.hpp"

namespace test {

inline constexpr double kFrame = 1.0 / 60.0;

class GameSession {
  public:
    enum class Store { Scratch, Unbound };

    // Scratch: a file-backed store in a scratch folder, bound for the session's lifetime.
    // Unbound: whatever store the engine uses when none is bound.
    // The game reports every level start and outcome at info level: keep test output readable.
    explicit GameSession(Store kind = Store::Scratch)
        : content(game::LoadGameContent(BB_CONTENT_DIR)) {
        if (kind == Store::Scratch)
            store.emplace(world);
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    }
    ~GameSession() { engine::Log::SetMinimumLevel(engine::LogLevel::Info); }

    // The rules' worked cases count on a catalogue of ten levels: the shipped catalogue's first
    // ten, with the level files they name. Call before Boot.
    void UseTenLevels() {
        content.flow.levels.resize(10);
        content.flow.catalogue.levels.resize(10);
    }
    // The upgrades' worked cases start both upgrades at level 1 (a first purchase costs 100),
    // whatever level the shipped towers start at. Call before Boot.
    void UseUpgradesFromLevelOne() { content.config.sceneData._countTowersPowerUpgrade = 1; }

    // Boots from the boot scene and runs until the first level has been reported loaded.
    void Boot() {
        world.Use<engine::HapticsSystem>().SetBackend(&haptics);
        game::StartGame(world, content);
        Tick(3);
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Tick(kFrame);
    }
    // Lets every window fade and every pop finish.
    void Settle() { Tick(120); }

    // A tap on the button's centre: down in one frame, up in the next.
    void Click(MyButton& button) { Tap(world, button.gameObject()); }

    SceneUI& ui() { return *KeptOrFound(world, ui_); }
    UI::GameWindow& gameWindow() { return ui().GameWindow(); }
    PrefabBasedLevelManager& manager() {
        return *KeptOrFound(world, controller_)->GetPrefabBasedLevelManager();
    }
    Level& level() { return *manager().CurrentLevel(); }

    game::GameContent content;
    engine::World world;
    // Bound to the world, so made after it and gone before it.
    std::optional<TempStore> store;
    engine::RecordingHapticsBackend haptics;

  private:
    engine::Ref<SceneUI> ui_;
    engine::Ref<LevelManagerController> controller_;
};

}  // namespace test
