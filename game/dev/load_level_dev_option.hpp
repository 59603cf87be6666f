#pragma once
// The developer panel's level chooser: a list of the catalogue's entries and a button that saves
// the chosen index as the current one and loads that entry at once.
#include "engine/core/ref.hpp"
#include "engine/events/connection_list.hpp"
#include "engine/ui/dropdown.hpp"
#include "game/dev/dev_option.hpp"
#include "game/ui/my_button.hpp"

class LevelManagerController;

class LoadLevelDevOption : public DevOption {
  public:
    struct Links {
        engine::Ref<engine::Dropdown> dropDown;
        engine::Ref<MyButton> confirmationButton;
        bool needToHideDevPanel;
    };
    void Link(const Links& links);

    void Init() override;
    void UpdateFields() override;
    void LoadLevel();
    void UpdateDropdown(int value);

  private:
    Links _links;
    engine::Ref<LevelManagerController> _levelManagerController;
    engine::ConnectionList _connections;
    int _currentLevelIndex = 0;
};
