#pragma once
// What a persona does with what it sees: where it drops the offered figure and which upgrade it
// buys before PLAY (see persona.hpp). Its chances come from its own random numbers, seeded once,
// so the same seed gives the same choices.
#include <cstdint>
#include <optional>

#include "app/native/persona.hpp"
#include "app/native/placement_finder.hpp"
#include "engine/core/random.hpp"
#include "game/observation/player_view.hpp"

namespace app {

class PersonaPolicy {
  public:
    PersonaPolicy(Persona persona, std::uint64_t seed);

    Persona persona() const { return persona_; }

    // The anchor cell to drop the figure on, or none where it fits nowhere.
    std::optional<game::dev::CellSeen> Place(const game::dev::FieldSeen& field,
                                             const game::dev::FigureSeen& figure);
    // The upgrade button to press, if any, at the one chance a level gives it: the upgrades whose
    // button shows and whose price the balance covers are the ones it can afford.
    std::optional<game::dev::Button> Upgrade(const game::dev::PlayerView& view);

  private:
    bool PlacesAtRandom();

    Persona persona_;
    engine::Random chance_;
    PlacementFinder finder_;
};

}  // namespace app
