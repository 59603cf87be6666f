#pragma once
// Numbers read from the saved store are untrusted: one outside its range is brought back before
// use, reported once, and stored again corrected, so the next start reads it clean.
#include <string_view>

namespace game {

void WarnStoredOutOfRange(std::string_view key, int stored, int corrected);

// Returns `corrected` (the stored value brought into its range). When it differs from `stored`,
// logs one warning naming the key and both values and hands `corrected` to `storeBack`.
template <class StoreBack>
int KeepStoredInRange(std::string_view key, int stored, int corrected, StoreBack&& storeBack) {
    if (corrected != stored) {
        WarnStoredOutOfRange(key, stored, corrected);
        storeBack(corrected);
    }
    return corrected;
}

}  // namespace game
