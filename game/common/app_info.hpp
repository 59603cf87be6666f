#pragma once
// What every front end shows of the game itself.

namespace game {

inline constexpr const char* kGameTitle = "Block Bastion";
inline constexpr const char* kGameVersion = "0.1.0";

}  // namespace game
