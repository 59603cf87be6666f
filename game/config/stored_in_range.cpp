/*
 * Words the warning for a corrected number; deciding on and storing the correction is left to the
 * header's template.
 */
#include "game/config/stored_in_range.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace game {

void WarnStoredOutOfRange(std::string_view key, int stored, int corrected) {
    engine::Log::Warning("Saved \"" + std::string(key) + "\" was " + std::to_string(stored) +
                         ", outside its range; using and storing " + std::to_string(corrected));
}

}  // namespace game
