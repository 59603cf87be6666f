#include "game/ui/losing_window.hpp"

#include "game/ui/my_button.hpp"

namespace UI {

void LosingWindow::Enable(bool value, float delay, float duration) {
    CanvasBasedWindow::Enable(value, delay, duration);
    _restartButton->Show(value);
}

}  // namespace UI
