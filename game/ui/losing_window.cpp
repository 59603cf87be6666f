#include "game/ui/losing_window.hpp"
#include "game/sound/play_sound.hpp"

#include "game/ui/my_button.hpp"

namespace UI {

void LosingWindow::Enable(bool value, float delay, float duration) {
    CanvasBasedWindow::Enable(value, delay, duration);
    _restartButton->Show(value);
    if (value)
        game::PlaySound(*this, game::sounds::kDefeat);
}

}  // namespace UI
