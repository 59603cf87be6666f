#include "game/ui/victory_window.hpp"
#include "game/sound/play_sound.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/common/saturating.hpp"
#include "game/config/statistics.hpp"
#include "game/ui/my_button.hpp"

namespace UI {

void VictoryWindow::Enable(bool value, float delay, float duration) {
    CanvasBasedWindow::Enable(value, delay, duration);
    _continueButton->Show(value);
    if (value)
        game::PlaySound(*this, game::sounds::kVictory);
    if (enabled())
        UpdateLevelText();
}

void VictoryWindow::RewardedLoaded(bool /*flag*/) {}

void VictoryWindow::UpdateLevelText() {
    _completedLevelNumberText->SetText(
        "LEVEL " + std::to_string(game::SaturatingSub(Statistics::PlayerLevel(), 1)) +
        " COMPLETED");
}

}  // namespace UI
