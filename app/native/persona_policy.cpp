/*
 * Chooses where the bot drops a figure and which upgrade it presses. Both choices draw from the
 * same chance_, so for a persona that uses chance, one more or one fewer draw shifts those that
 * follow; a run repeats only if the calls and what they see repeat too.
 */
#include "app/native/persona_policy.hpp"

#include <array>
#include <utility>

namespace app {

using game::dev::Button;

PersonaPolicy::PersonaPolicy(Persona persona, std::uint64_t seed)
    : persona_(persona),
      // Mixed so that the persona's chances do not follow the game's own sequence of the seed.
      chance_(seed * 0x9E3779B97F4A7C15ULL + 0x243F6A8885A308D3ULL) {}

bool PersonaPolicy::PlacesAtRandom() {
    switch (persona_) {
        case Persona::Random:
            return true;
        case Persona::Casual:
            // The upper bound of Range is exclusive, as the indexing in Place relies on, so this
            // is 0 or 1. Each call uses up a draw, so ask once per placement.
            return chance_.Range(0, 2) == 0;
        case Persona::Planner:
        case Persona::Saver:
            break;
    }
    return false;
}

std::optional<game::dev::CellSeen> PersonaPolicy::Place(const game::dev::FieldSeen& field,
                                                        const game::dev::FigureSeen& figure) {
    if (PlacesAtRandom()) {
        const std::vector<game::dev::CellSeen>& fits = finder_.Fits(field, figure);
        if (fits.empty())
            return std::nullopt;
        return fits[static_cast<std::size_t>(chance_.Range(0, static_cast<int>(fits.size())))];
    }
    const auto placement = finder_.Find(field, figure);
    return placement ? std::optional(placement->anchor) : std::nullopt;
}

std::optional<Button> PersonaPolicy::Upgrade(const game::dev::PlayerView& view) {
    using game::dev::Upgrade;
    if (persona_ == Persona::Saver || !view.upgrades.present)
        return std::nullopt;
    std::array<std::pair<Button, int>, 2> affordable{};
    std::size_t count = 0;
    for (auto [upgrade, button] : {std::pair{Upgrade::Power, Button::UpgradePower},
                                   {Upgrade::Money, Button::UpgradeMoney}}) {
        const int price = view.upgrades.Price(upgrade);
        // A price equal to the balance is affordable. The list is packed from the front: with a
        // balance of 40 and prices of 50 for power and 30 for money, money lands in slot 0 and
        // count is 1.
        if (view.At(button).shown && price <= view.balance)
            affordable[count++] = {button, price};
    }
    if (count == 0)
        return std::nullopt;
    if (persona_ == Persona::Random) {
        // This draw is made only when something is affordable, so the balance affects how many
        // numbers are used.
        if (chance_.Range(0, 2) == 0)
            return std::nullopt;
        return affordable[static_cast<std::size_t>(chance_.Range(0, static_cast<int>(count)))]
            .first;
    }
    // The cheaper one; tower power (listed first) on a tie.
    return count == 2 && affordable[1].second < affordable[0].second ? affordable[1].first
                                                                     : affordable[0].first;
}

}  // namespace app
