/*
 * Looks through the touches each frame and deactivates its own object at the first one that has
 * just begun; touches already held down do not count.
 */
#include "game/ui/saved_progress_notice.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"

namespace UI {

void SavedProgressNotice::Update() {
    for (const engine::Touch& touch : world().Use<engine::InputSystem>().touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            gameObject().SetActive(false);
            return;
        }
    }
}

}  // namespace UI
