#pragma once
// The developer panel's hide-all button: switches the three windows off and hides the panel at
// once, then watches for a tap in the top-right corner of the screen, which brings the windows
// back (the panel stays hidden). The watch runs on the window holder, which stays active.
#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"
#include "game/ui/my_button.hpp"

class SceneUI;
class DevPanelWindow;

namespace UI {

class HideAllUIButton : public MyButton {
  public:
    // The corner square's side is this part of the shorter screen side.
    static constexpr int kCornerDivisor = 5;

    void Awake() override;
    void ClickButton() override;
    bool IsWatchingCorner() const;

  private:
    engine::Routine CheckCornerClickLoop(engine::Ref<SceneUI> sceneUi);

    engine::Ref<SceneUI> _sceneUi;
    engine::Ref<DevPanelWindow> _devPanelWindow;
    engine::RoutineHandle checkCornerClickLoop;
};

}  // namespace UI
