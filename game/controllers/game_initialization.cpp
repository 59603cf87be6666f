/*
 * Holds the figure-taking object shared by the levels and pays money into the balance, keeping the
 * label in step.
 */
#include "game/controllers/game_initialization.hpp"

#include "game/config/saturating.hpp"
#include "game/config/scene_data.hpp"
#include "game/flow/prefab_based_level_holder.hpp"
#include "game/flow/scene_ui.hpp"
#include "game/ui/game_window.hpp"

namespace Game::Scripts::GameControllers {

GameInitialization::GameInitialization(SceneData& sceneData, PrefabBasedLevelHolder& world,
                                       SceneUI& sceneUI)
    : _takeFigures(std::make_unique<Gameplay::TakeFigures>()),
      _sceneData(sceneData),
      _world(world),
      _sceneUI(sceneUI) {}

void GameInitialization::GiveMoney(int amountMoney) {
    BalanceData& balance = _sceneData.GetBalanceData();
    int previous = balance.Balance();
    // The old balance is read before this line overwrites it, because the label counts up from it.
    // A sum beyond the range of int is held at the limit instead of wrapping.
    balance.Balance(game::SaturatingAdd(previous, amountMoney));
    balance.ChangesBalance(_sceneUI->GameWindow().BalanceText(), previous);
}

}  // namespace Game::Scripts::GameControllers
