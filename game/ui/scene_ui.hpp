/*
 * Keeps Refs to the windows, filled in once by Link, and hides all three when the scene starts.
 */
#pragma once
// Holder of the game scene's three windows.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace UI {
// Declared only, since the Refs and references here need no full types; scene_ui.cpp includes
// them.
class GameWindow;
class VictoryWindow;
class LosingWindow;
}  // namespace UI

class SceneUI : public engine::Behaviour {
  public:
    struct Links {
        engine::Ref<UI::GameWindow> gameWindow;
        engine::Ref<UI::VictoryWindow> victoryWindow;
        engine::Ref<UI::LosingWindow> losingWindow;
    };
    void Link(const Links& links) { _links = links; }

    UI::GameWindow& GameWindow() const;
    UI::VictoryWindow& VictoryWindow() const;
    UI::LosingWindow& LosingWindow() const;

    // Uses all three links, so Link has to run before Start.
    void Start() override { HideAll(); }
    void HideAll();
    void SetActiveAllWindow(bool value);

  private:
    Links _links;
};
