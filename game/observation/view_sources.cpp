/*
 * Gives the view readers typed access to the game's long-lived objects. The getters share one
 * cached lookup and differ in the handle they pass and in whether inactive objects count.
 */
#include "game/observation/view_sources.hpp"

#include "game/board/tutorial/tutorial_controller.hpp"
#include "game/dev/dev_panel_button.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/publishing/rate_us_manager.hpp"
#include "game/ui/scene_ui.hpp"
#include "game/ui/vibro_button.hpp"

namespace game::dev {

template <class T>
T* ViewSources::Find(engine::Ref<T>& kept, bool includeInactive) {
    if (T* object = kept.Get())
        return object;
    // With nothing found the handle stays empty, so the next call searches the world again;
    // callers must be ready for null.
    kept = world_.FindFirstObjectOfType<T>(includeInactive);
    return kept.Get();
}

const LevelManagerController* ViewSources::Controller() {
    return Find(controller_);
}

const SceneUI* ViewSources::Ui() {
    return Find(ui_);
}

const Nimbrel::Scripts::RateUsManager* ViewSources::Rating() {
    return Find(rating_);
}

const Game::Scripts::Gameplay::TutorialController* ViewSources::Tutorial() {
    return Find(tutorial_);
}

const UI::VibroButton* ViewSources::VibrationButton() {
    return Find(vibration_, true);
}

const DevPanelButton* ViewSources::DevButton() {
    return Find(dev_, true);
}

}  // namespace game::dev
