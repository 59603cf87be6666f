#pragma once
// The long-lived objects of the game a view is read from: the level manager's controller, the
// windows, the rating prompt, the first-play lesson and the two buttons that are hidden most of
// the time (the vibration switch and the developer button; there is one of each, found even
// while hidden). Each is found through the world the first time it is asked for and kept as a
// handle, which reads as none once the object is gone (it is then looked up again), so reading a
// view every frame does not search the scenes every frame.
#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"

class DevPanelButton;
class LevelManagerController;
class SceneUI;
namespace UI {
class VibroButton;
}
namespace Nimbrel::Scripts {
class RateUsManager;
}
namespace Game::Scripts::Gameplay {
class TutorialController;
}

namespace game::dev {

class ViewSources {
  public:
    explicit ViewSources(engine::World& world) : world_(world) {}

    engine::World& world() const { return world_; }
    const LevelManagerController* Controller();
    const SceneUI* Ui();
    const Nimbrel::Scripts::RateUsManager* Rating();
    const Game::Scripts::Gameplay::TutorialController* Tutorial();
    const UI::VibroButton* VibrationButton();
    const DevPanelButton* DevButton();

  private:
    template <class T>
    T* Find(engine::Ref<T>& kept, bool includeInactive = false);

    engine::World& world_;
    engine::Ref<LevelManagerController> controller_;
    engine::Ref<SceneUI> ui_;
    engine::Ref<Nimbrel::Scripts::RateUsManager> rating_;
    engine::Ref<Game::Scripts::Gameplay::TutorialController> tutorial_;
    engine::Ref<UI::VibroButton> vibration_;
    engine::Ref<DevPanelButton> dev_;
};

}  // namespace game::dev
