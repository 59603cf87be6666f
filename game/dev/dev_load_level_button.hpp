#pragma once
// The stand-alone chooser's button: loads the chosen catalogue entry at once and saves the index
// of the entry after it as the current one, so a win there moves on from the chosen entry's
// successor. Only the prefab catalogue is served.
#include "engine/core/ref.hpp"
#include "game/ui/my_button.hpp"

class LevelManagerController;

class DevLoadLevelButton : public MyButton {
  public:
    void Awake() override;
    void ClickButton() override;
    void Init(int levelID) { _levelID = levelID; }

  private:
    int _levelID = 0;
    engine::Ref<LevelManagerController> _levelManagerController;
};
