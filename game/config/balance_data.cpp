/*
 * Moves the balance between memory, the prefs store and its on-screen label. The label's count
 * ends on the balance held in memory, so the new amount has to be set before ChangesBalance is
 * called.
 */
#include "game/config/balance_data.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/text.hpp"
#include "game/common/saturating.hpp"
#include "game/config/stored_in_range.hpp"

void BalanceData::SetBalance(bool everPlayed) {
    if (everPlayed) {
        const int stored = engine::Prefs::GetInt(BALANCE, 0);
        // A stored -20 is brought to 0 and written back through the lambda; 0 and above pass
        // unchanged.
        _balance =
            game::KeepStoredInRange(BALANCE, stored, game::ClampToRange(stored, 0, game::kIntMax),
                                    [this](int value) { engine::Prefs::SetInt(BALANCE, value); });
        return;
    }
    _balance = initialBalance;
    engine::Prefs::SetInt(BALANCE, _balance);
}

void BalanceData::SaveBalance() {
    engine::Prefs::SetInt(BALANCE, _balance);
}

void BalanceData::ChangesBalance(engine::Text& balanceText, int currentBalance) {
    engine::tween::Scale(balanceText.transform(), 1.25f, 0.25f);
    // The callbacks hold a handle because the label may be destroyed while the count is still
    // running.
    engine::Ref<engine::Text> label = balanceText;
    // Each completion writes the balance of its own moment: overlapping calls each finish right.
    balanceText.world()
        .Use<engine::TweenSystem>()
        .Value<int>(currentBalance, _balance, 0.5f,
                    [label](int counter) {
                        if (engine::Text* t = label.Get())
                            t->SetText(std::to_string(counter));
                    })
        .SetTarget(balanceText)
        .OnComplete([this, label] {
            // Reads the balance through `this`, so this object must outlive the tween.
            if (engine::Text* t = label.Get()) {
                t->SetText(std::to_string(_balance));
                engine::tween::Scale(t->transform(), 1.0f, 0.25f);
            }
        });
}
