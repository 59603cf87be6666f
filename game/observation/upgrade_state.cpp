/*
 * Reads the prices of the two tower upgrades and writes them under the names of the buttons that
 * sell them. Before the manager has its gameplay part there are no prices, and the section is
 * null.
 */
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/observation/game_sections.hpp"
#include "game/observation/player_view.hpp"

namespace game::dev {

void ReadUpgrades(ViewSources& game, UpgradesSeen& out) {
    const auto* controller = game.Controller();
    const PrefabBasedLevelManager* manager =
        controller ? controller->GetPrefabBasedLevelManager() : nullptr;
    out.present = manager && manager->HasGameplay();
    if (!out.present)
        return;
    const auto& upgrades = manager->Gameplay().UpgradeTowers();
    // The order must follow the Upgrade enum, Power then Money, because Price uses the enum value
    // as the index.
    out.price = {upgrades.PriceUpgradeTowerPower(), upgrades.PriceUpgradeMoneyForEnemies()};
}

nlohmann::json UpgradesState(engine::World& world) {
    const UpgradesSeen upgrades = ReadOnce(world, ReadUpgrades);
    if (!upgrades.present)
        return nullptr;
    nlohmann::json prices;
    prices[kButtonNames[static_cast<std::size_t>(Button::UpgradePower)]] =
        upgrades.Price(Upgrade::Power);
    prices[kButtonNames[static_cast<std::size_t>(Button::UpgradeMoney)]] =
        upgrades.Price(Upgrade::Money);
    return prices;
}

}  // namespace game::dev
