#pragma once
// Shown when a level is lost: "TOWER DOWN!", which tower fell (in words and on a row of tower
// icons, the fallen one marked), and a restart button.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/canvas_based_window.hpp"
#include "game/ui/my_button.hpp"

namespace UI {

class LosingWindow : public CanvasBasedWindow {
  public:
    struct Links {
        engine::Ref<engine::Text> title;
        engine::Ref<MyButton> button;
        engine::Ref<engine::Text> fallenText;
        std::vector<engine::Ref<engine::Text>> towerIcons;  // one a column, the left one first
        engine::Color standingColour, fallenColour;
    };
    void Link(const Links& links) { _links = links; }

    MyButton& RestartButton() const { return *_links.button; }
    const engine::Text& FallenText() const { return *_links.fallenText; }
    void Enable(bool value, float delay, float duration) override;
    // The column of the tower whose fall lost the level; outside the row, none is named.
    void ShowFallenTower(int column);

    // "THE LEFT TOWER FELL", … for the tower of `column` among `count`.
    static std::string FallenWords(int column, int count);

  private:
    Links _links{};
};

}  // namespace UI
