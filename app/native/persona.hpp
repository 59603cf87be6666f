#pragma once
// The kinds of player the bot can play as. Each is a placement policy and an upgrade policy;
// whatever chance they use comes from the bot's own random numbers, seeded from the run's seed,
// so a persona plays the same game for the same seed and never draws from the game's.
//   planner  the best fit (most rows completed, then lowest); the cheaper upgrade it can afford,
//            one a level
//   casual   the planner's fit half the time, otherwise any fit at random; the cheaper upgrade it
//            can afford, one a level
//   random   any fit at random; when it can afford an upgrade, buys one (either it can pay for,
//            at random) with a chance of one half, once a level
//   saver    the planner's fits; never buys
#include <optional>
#include <string_view>

namespace app {

enum class Persona { Planner, Casual, Random, Saver };

inline constexpr Persona kPersonas[] = {Persona::Planner, Persona::Casual, Persona::Random,
                                        Persona::Saver};

const char* PersonaName(Persona persona);
std::optional<Persona> ParsePersona(std::string_view name);

}  // namespace app
