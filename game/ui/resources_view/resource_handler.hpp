#pragma once
// The resource wallet's counters; SaveData writes every one of them to the store.
#include <vector>

#include "game/config/data_value_savable.hpp"

namespace UI {

class ResourceHandler {
  public:
    // Counters register for the lifetime of their owner and unregister when it goes.
    static void Register(IntDataValueSavable& counter);
    static void Unregister(IntDataValueSavable& counter);
    static void SaveData();

  private:
    static std::vector<IntDataValueSavable*>& Counters();
};

}  // namespace UI
