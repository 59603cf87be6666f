#pragma once
// Keeps the first object that carries it alive across scene loads; an object that carries a
// later one is removed whole.
#include "engine/core/behaviour.hpp"

namespace Nimbrel::Scripts {

class UniquePersistentRoot : public engine::Behaviour {
  public:
    void Awake() override;
};

}  // namespace Nimbrel::Scripts
