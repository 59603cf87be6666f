/*
 * Keeps the rating prompt's opt-out flag and victory count in the engine's preferences, each under
 * its own key. The class holds no state, so callers read and write the stored values directly.
 */
#include "game/publishing/rate_us_handler.hpp"

#include "engine/storage/prefs.hpp"
#include "game/common/saturating.hpp"
#include "game/config/stored_in_range.hpp"

namespace Nimbrel::Scripts {

bool RateUsHandler::NeverShowPopup() {
    return engine::Prefs::GetInt(NeverShowPopupKey, 0) == 1;
}
void RateUsHandler::SetNeverShowPopup(bool value) {
    engine::Prefs::SetInt(NeverShowPopupKey, value ? 1 : 0);
}

int RateUsHandler::NumberOfSessions() {
    const int stored = engine::Prefs::GetInt(NumberOfSessionsKey, 0);
    // The setter is passed along so that a corrected value can be written back; a stored -4 clamps
    // to 0, a stored 2 stays 2.
    return game::KeepStoredInRange(NumberOfSessionsKey, stored,
                                   game::ClampToRange(stored, 0, game::kIntMax),
                                   SetNumberOfSessions);
}
void RateUsHandler::SetNumberOfSessions(int value) {
    engine::Prefs::SetInt(NumberOfSessionsKey, value);
}

}  // namespace Nimbrel::Scripts
