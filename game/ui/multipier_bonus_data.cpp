/*
 * Ties a range to its panel. The sweep range is a copy, so a later change to the panel's needs
 * another Init.
 */
#include "game/ui/multipier_bonus_data.hpp"

#include "game/ui/multiplier_bonus_panel.hpp"

namespace UI {

void MultipierBonusData::Init(MultiplierBonusPanel& panel) {
    multiplierBonusPanel = panel;
    globalRange = panel.MoveRangePointer();
}

void MultipierBonusData::Recalculate() {
    if (MultiplierBonusPanel* panel = multiplierBonusPanel.Get())
        panel->RecalculateRanges(*this);
}

}  // namespace UI
