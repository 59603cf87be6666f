#pragma once
// The resource wallet's counters as the game reaches them, forwarded to the current world's
// ResourceCounters; SaveData writes every one of them to the store.
#include "game/config/data_value_savable.hpp"

namespace UI {

class ResourceHandler {
  public:
    // Counters register for the lifetime of their owner and unregister when it goes.
    static void Register(IntDataValueSavable& counter);
    static void Unregister(IntDataValueSavable& counter);
    static void SaveData();
};

}  // namespace UI
