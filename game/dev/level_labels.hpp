#pragma once
// The developer choosers' labels for the prefab catalogue: "Level 0" … "Level N-1", label i
// standing for catalogue index i.
#include <string>
#include <vector>

class LevelManagerController;

namespace game::dev {

std::vector<std::string> PrefabLevelLabels(const LevelManagerController& controller);

}  // namespace game::dev
