/*
 * Describes the living enemies and the screen layout as JSON. EnemiesState walks the scenes'
 * object trees and writes an entry for each active living enemy, measured against the towers, so
 * without towers it has nothing to report. ScreenState gives the screen's size and insets, then
 * works out how far down the top parts of the game window reach from their layout rather than from
 * how they are drawn at the moment. Both read everything afresh on each call and keep nothing.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/rect_layout.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/combat/enemy/enemy_bomber.hpp"
#include "game/combat/enemy/health_label.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/observation/game_sections.hpp"
#include "game/observation/view_sources.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/scene_ui.hpp"

namespace game::dev {
namespace {

using Game::Scripts::Gameplay::EnemyBase;
using Game::Scripts::Gameplay::EnemyBomber;
using Game::Scripts::Gameplay::HealthLabel;

// Height is left out, so an enemy standing higher or lower than a tower gets the same distance.
float Horizontal(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Visits an object before its children. An inactive object ends the walk for its whole subtree,
// which loses nothing, since none of its descendants can be active in the hierarchy. A dead enemy
// is passed over, but its children are still searched.
template <class Visit>
void ForEachLivingEnemy(const engine::GameObject& object, Visit& visit) {
    if (!object.activeInHierarchy())
        return;
    if (const auto* enemy = object.GetComponent<EnemyBase>(); enemy && enemy->IsAlive())
        visit(*enemy);
    for (const engine::Transform* child : object.transform().children())
        ForEachLivingEnemy(child->gameObject(), visit);
}

nlohmann::json HealthLabelRect(engine::World& world, const EnemyBase& enemy) {
    const auto* label = enemy.gameObject().GetComponent<HealthLabel>();
    return label ? ScreenRectJson(world, label->ScreenRect()) : nullptr;
}

}  // namespace

nlohmann::json EnemiesState(engine::World& world) {
    const auto* controller = world.FindFirstObjectOfType<LevelManagerController>();
    const PrefabBasedLevelManager* manager =
        controller ? controller->GetPrefabBasedLevelManager() : nullptr;
    nlohmann::json enemies = nlohmann::json::array();
    // The visitor starts from tower 0 and indexes the list without a check of its own, so an empty
    // list has to stop here.
    if (!manager || manager->Towers().empty())
        return enemies;
    const Level::TowerList& towers = manager->Towers();
    auto visit = [&](const EnemyBase& enemy) {
        const engine::Vec3 at = enemy.transform().position();
        // The lane is the nearest tower's across the road.
        std::size_t lane = 0;
        // Only x is compared, and the strict test keeps the earlier tower on a tie. With towers at
        // x = -2, 0 and 2 and an enemy at 1.2, the gaps are 3.2, 1.2 and 0.8, so the lane is 2.
        for (std::size_t i = 1; i < towers.size(); ++i)
            if (std::fabs(towers[i]->transform().position().x - at.x) <
                std::fabs(towers[lane]->transform().position().x - at.x))
                lane = i;
        nlohmann::json& e = enemies.emplace_back();
        e["name"] = enemy.gameObject().name();
        e["kind"] = dynamic_cast<const EnemyBomber*>(&enemy) ? "bomber" : "simple";
        e["hp"] = enemy.CurrentHp();
        e["max_hp"] = enemy.MaxHp();
        e["lane"] = lane;
        // Measured to the lane's tower across both x and z, unlike the choice of lane, so another
        // tower can never be nearer in x but the distance still shrinks as the enemy comes along
        // z.
        e["distance"] = Horizontal(at, towers[lane]->transform().position());
        // The point is the model's position, which can differ from the root position used for the
        // lane and the distance.
        e["screen"] = ScreenPoint(world, enemy.ModelTransform().position());
        e["health_label"] = HealthLabelRect(world, enemy);
    };
    world.scenes().ForEachScene([&](const engine::Scene& scene) {
        for (const engine::GameObject* root : scene.rootObjects())
            ForEachLivingEnemy(*root, visit);
    });
    return enemies;
}

// The screen's size, its safe-area insets and where the game window's top band ends (its
// buttons, balance, title, enemy counter and progress bar, shown or not), in pixels from the top.
nlohmann::json ScreenState(engine::World& world) {
    const engine::Screen& screen = world.screen();
    const engine::SafeInsets& in = screen.safeInsets();
    nlohmann::json state;
    state["width"] = screen.width();
    state["height"] = screen.height();
    nlohmann::json& insets = state["safe_insets"];
    insets["left"] = in.left;
    insets["top"] = in.top;
    insets["right"] = in.right;
    insets["bottom"] = in.bottom;
    // Written as null first, so the field is present even when the early return below is taken for
    // want of a scene UI.
    state["hud_bottom"] = nullptr;
    ViewSources game(world);
    const SceneUI* ui = game.Ui();
    if (!ui)
        return state;
    const UI::GameWindow& window = ui->GameWindow();
    // The balance, counter and progress entries stand for their parent objects, so the whole group
    // around each is measured. A missing parent leaves a null entry, which the loop skips.
    const engine::GameObject* parts[] = {
        &window.SettingsButton().gameObject(),
        &window.RestartButton().gameObject(),
        window.BalanceText().transform().parent()
            ? &window.BalanceText().transform().parent()->gameObject()
            : nullptr,
        &window.CurrentLevelText().gameObject(),
        window.EnemyCounterUI().transform().parent()
            ? &window.EnemyCounterUI().transform().parent()->gameObject()
            : nullptr,
        window.ProgressImage().transform().parent()
            ? &window.ProgressImage().transform().parent()->gameObject()
            : nullptr,
    };
    // Starts at the top edge in bottom-up coordinates and only moves down. If no part can be
    // measured it stays there and hud_bottom comes out as 0.
    float lowest = static_cast<float>(screen.height());
    for (const engine::GameObject* part : parts) {
        const auto* layout = part ? part->GetComponent<engine::RectLayout>() : nullptr;
        if (!layout)
            continue;
        // Its laid-out place, whatever its pop scale now.
        const engine::Transform* parent = part->transform().parent();
        engine::UiNode around;
        if (!parent || !engine::FindNode(parent->gameObject(), around))
            continue;
        // Places the part inside its parent's rectangle, then converts its lower corner to screen
        // units. The smallest y over the parts is the band's lower edge.
        const engine::Rect place = layout->Place(around.rect, layout->anchoredPosition());
        lowest = std::min(lowest, around.ToScreen(place.min).y);
    }
    // Turns the bottom-up edge into a depth from the top: with a height of 1920 and a lowest edge
    // at 1700, the band ends at 220.
    state["hud_bottom"] = static_cast<float>(screen.height()) - lowest;
    return state;
}

}  // namespace game::dev
