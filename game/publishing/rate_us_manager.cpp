#include "game/publishing/rate_us_manager.hpp"

#include "engine/storage/prefs.hpp"

namespace Nimbrel::Scripts {

int RateUsManager::NumberOfSessions() {
    return engine::Prefs::GetInt(NumberOfSessionsKey, 0);
}
void RateUsManager::IncreaseNumberOfSessions() {
    engine::Prefs::SetInt(NumberOfSessionsKey, NumberOfSessions() + 1);
}

}  // namespace Nimbrel::Scripts
