#pragma once
// The developer panel: hidden when it starts, shown by the developer button, hidden by its close
// button or by an option that asks for it. It listens to its options while it is enabled.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/connection.hpp"
#include "engine/events/connection_list.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/dev/dev_option.hpp"
#include "game/ui/my_button.hpp"

class DevPanelWindow : public engine::Behaviour {
  public:
    struct Links {
        engine::Ref<MyButton> closeButton;
    };
    void Link(const Links& links) { _links = links; }

    engine::CanvasGroup& CanvasGroup() const { return *_canvasGroup; }
    bool IsShown() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void EnableWindow();
    void DisableWindow();
    void CheckOption(DevOption* option);

  private:
    Links _links;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::vector<engine::Ref<DevOption>> _devOptions;
    engine::ScopedConnection _closeLink;
    engine::ConnectionList _optionLinks;
};
