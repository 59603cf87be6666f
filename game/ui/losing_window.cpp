/*
 * Shows or hides the losing window together with its button pop and defeat sound, and marks the
 * fallen tower in words and icon colours.
 */
#include "game/ui/losing_window.hpp"

#include "game/sound/play_sound.hpp"
#include "game/ui/my_button.hpp"

namespace UI {

void LosingWindow::Enable(bool value, float delay, float duration) {
    CanvasBasedWindow::Enable(value, delay, duration);
    _links.button->Show(value);
    if (value)
        game::PlaySound(*this, game::sounds::kDefeat);
}

// The order of the tests decides overlaps: in a row of one, column 0 is called left. Among 5,
// column 2 is the middle and column 1 gives "TOWER 2 FROM THE LEFT FELL".
std::string LosingWindow::FallenWords(int column, int count) {
    if (column < 0 || column >= count)
        return "";
    if (column == 0)
        return "THE LEFT TOWER FELL";
    if (column == count - 1)
        return "THE RIGHT TOWER FELL";
    if (count % 2 == 1 && column == count / 2)
        return "THE MIDDLE TOWER FELL";
    return "TOWER " + std::to_string(column + 1) + " FROM THE LEFT FELL";
}

void LosingWindow::ShowFallenTower(int column) {
    const int count = static_cast<int>(_links.towerIcons.size());
    _links.fallenText->SetText(FallenWords(column, count));
    // Recolouring the whole row clears any earlier mark.
    for (int i = 0; i < count; ++i)
        _links.towerIcons[static_cast<std::size_t>(i)]->SetColor(
            i == column ? _links.fallenColour : _links.standingColour);
}

}  // namespace UI
