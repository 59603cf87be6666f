#include "game/dev/level_labels.hpp"

#include "engine/core/game_object.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"

namespace game::dev {

std::vector<std::string> PrefabLevelLabels(const LevelManagerController& controller) {
    std::vector<std::string> labels;
    // The manager on the controller's object, whether or not the controller has woken yet: the
    // developer panel may be made first.
    if (const auto* manager = controller.gameObject().GetComponent<PrefabBasedLevelManager>())
        for (std::size_t i = 0; i < manager->Levels().size(); ++i)
            labels.push_back("Level " + std::to_string(i));
    return labels;
}

}  // namespace game::dev
