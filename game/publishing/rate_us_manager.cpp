#include "game/publishing/rate_us_manager.hpp"

#include "engine/storage/prefs.hpp"
#include "game/config/saturating.hpp"
#include "game/config/stored_in_range.hpp"

namespace Nimbrel::Scripts {

int RateUsManager::NumberOfSessions() {
    return engine::Prefs::GetInt(NumberOfSessionsKey, 0);
}
void RateUsManager::IncreaseNumberOfSessions() {
    const auto store = [](int value) { engine::Prefs::SetInt(NumberOfSessionsKey, value); };
    const int stored = NumberOfSessions();
    const int victories = game::KeepStoredInRange(
        NumberOfSessionsKey, stored, game::ClampToRange(stored, 0, game::kIntMax), store);
    store(game::SaturatingAdd(victories, 1));
}

}  // namespace Nimbrel::Scripts
