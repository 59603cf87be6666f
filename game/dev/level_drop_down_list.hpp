#pragma once
// The stand-alone chooser's list: offers the prefab catalogue's entries and hands the chosen one
// to its load button. With a scene catalogue the list stays as authored.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/connection.hpp"
#include "engine/ui/dropdown.hpp"
#include "game/dev/dev_load_level_button.hpp"

class LevelManagerController;

class LevelDropDownList : public engine::Behaviour {
  public:
    struct Links {
        engine::Ref<DevLoadLevelButton> devLoadLevelButton;
        engine::Ref<engine::Dropdown> levelDropdownList;
    };
    void Link(const Links& links) { _links = links; }

    void Awake() override;
    void Init();
    void InitButton(int listID);

  private:
    Links _links{};
    engine::Ref<LevelManagerController> _levelManagerController;
    engine::ScopedConnection _valueLink;
};
