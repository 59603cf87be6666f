#pragma once
// Everything the game loads from its content folder at start, validated.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/config/balance_data.hpp"
#include "game/config/scene_data.hpp"
#include "game/flow/prefabs_container.hpp"
#include "game/gameplay/board_content.hpp"

namespace game {

struct SpawnPointDefinition {
    engine::Vec3 position;
    bool spawnSimpleEnemy = false;
    bool spawnBomberEnemy = false;
};

struct LevelDefinition {
    std::string file;
    std::string name;
    bool isBomberInLevel = false;
    int maxBomberInLevel = 1;
    int percentSpawnBomber = 10;
    std::vector<SpawnPointDefinition> startSpawnPoints;
    std::vector<SpawnPointDefinition> baseSpawnPoints;
};

// A place on the 1080×1920 portrait reference screen, top-left origin, in reference pixels.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct WindowTimes {
    float showDelay = 0;
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
};

struct CameraLayout {
    engine::Vec3 position;
    engine::Vec3 eulerAngles;
    float fieldOfView = 60;
    engine::Color background;
};

struct Layout {
    WindowTimes gameWindow, victoryWindow, losingWindow;
    float hideLevelTextInterval = 1;
    CameraLayout camera;
    std::map<std::string, UiRect> places;
    std::map<std::string, engine::Color> colors;
    const UiRect& Place(const std::string& name) const { return places.at(name); }
    const engine::Color& Colour(const std::string& name) const { return colors.at(name); }
};

struct GameContent {
    std::string root;
    PrefabsContainer catalogue;
    bool levelRandomizerAfterAllLevelsCompleted = false;
    std::vector<LevelDefinition> levels;
    LevelDefinition debugLevel;
    // Owned here so SceneData's reference to it stays valid for the whole run.
    std::unique_ptr<BalanceData> balance = std::make_unique<BalanceData>();
    SceneData sceneData;
    Layout layout;
    BoardContent board;
};

// The places and colours the scene needs; the loader insists on each of them.
const std::vector<std::string>& RequiredPlaces();
const std::vector<std::string>& RequiredColours();

// Loads and checks every file; throws ContentError naming the file, field and expectation.
GameContent LoadGameContent(const std::string& root);

}  // namespace game
