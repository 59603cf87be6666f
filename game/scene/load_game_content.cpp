#include <algorithm>
#include <cstdio>

#include "game/content/content_file.hpp"
#include "game/scene/game_content.hpp"

namespace game {
namespace {

// Enemies walk from their spawn point along the lane to the towers, so a point behind the
// towers or beside the columns never arrives and its level cannot be decided.
void CheckSpawnPoints(const LevelDefinition& level, const char* list,
                      const std::vector<SpawnPointDefinition>& points, const GameContent& content) {
    const TowerRow row = content.board.field.Towers();
    const float half = row.spacing / 2;
    const float left = row.firstX - static_cast<float>(row.columns - 1) * row.spacing - half;
    const float right = row.firstX + half;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::Vec3 p = points[i].position;
        const engine::Vec3 fromTowers = p - engine::Vec3{p.x, p.y, row.z};
        if (engine::Dot(fromTowers, content.combat.laneDirection) > 0 && p.x >= left &&
            p.x <= right)
            continue;
        char where[160];
        std::snprintf(where, sizeof where,
                      "expected a point on the road beyond the towers (x from %g to %g, beyond "
                      "z = %g along the lane)",
                      left, right, row.z);
        throw ContentError(level.file, std::string(list) + "[" + std::to_string(i) + "].position",
                           where);
    }
}

void CheckSpawnPointsOnTheRoad(const GameContent& content) {
    auto check = [&](const LevelDefinition& level) {
        CheckSpawnPoints(level, "startSpawnPoints", level.startSpawnPoints, content);
        CheckSpawnPoints(level, "baseSpawnPoints", level.baseSpawnPoints, content);
    };
    for (const LevelDefinition& level : content.flow.levels)
        check(level);
    check(content.flow.debugLevel);
}

int StartEnemies(const LevelDefinition& level) {
    return static_cast<int>(std::count_if(
        level.startSpawnPoints.begin(), level.startSpawnPoints.end(),
        [](const SpawnPointDefinition& p) { return p.spawnSimpleEnemy || p.spawnBomberEnemy; }));
}

// A level's total counts its start enemies too, so a total below them is never reached and the
// level never ends. The catalogue pairs level i with row i; once it has been played through, the
// randomizer may bring any level with any row of the catalogue's numbers.
void CheckTotalsCoverStartEnemies(const GameContent& content) {
    const FlowContent& flow = content.flow;
    const auto& rows = content.config.sceneData.NumberEnemiesOnLevel();
    auto check = [&](std::size_t row, const LevelDefinition& level) {
        const int start = StartEnemies(level);
        if (row >= rows.size() || rows[row].NumberEnemies() >= start)
            return;
        throw ContentError("config.json",
                           "numberEnemiesOnLevel[" + std::to_string(row) + "].numberEnemies",
                           "expected at least " + std::to_string(start) + ", the enemies " +
                               level.file + " places at its start");
    };
    if (flow.catalogue.isDebug) {
        check(static_cast<std::size_t>(flow.catalogue.levelNumber - 1), flow.debugLevel);
        return;
    }
    for (std::size_t row = 0; row < flow.levels.size(); ++row)
        for (std::size_t i = 0; i < flow.levels.size(); ++i)
            if (i == row || flow.levelRandomizerAfterAllLevelsCompleted)
                check(row, flow.levels[i]);
}

}  // namespace

GameContent LoadGameContent(const std::string& root) {
    GameContent content;
    content.root = root;
    const ContentFile catalogue(root, "catalogue.json");
    content.flow = FlowContent::Load(root, catalogue.Root());
    const ContentFile config(root, "config.json");
    content.config = ConfigContent::Load(config.Root(), content.flow.LevelNumbers());
    const ContentFile layout(root, "layout.json");
    const ContentFile figures(root, "figures.json");
    const ContentFile publishing(root, "publishing.json");
    const ContentFile meshes(root, "meshes.json");
    content.meshes = MeshesContent::Load(meshes.Root()["meshes"]);
    content.stage = StageContent::Load(layout.Root()["camera"]);
    content.ui = UiContent::Load(layout.Root());
    content.board = BoardContent::Load(layout.Root()["field"], figures.Root()["figures"]);
    content.dev = DevContent::Load(layout.Root()["places"]);
    content.tutorial = TutorialContent::Load(layout.Root()["tutorial"]);
    content.combat = CombatContent::Load(layout.Root()["combat"], content.meshes);
    content.resources = ResourcesContent::Load(layout.Root()["resources"]);
    content.publishing =
        PublishingContent::Load(publishing.Root(), Nimbrel::Scripts::SettingsData::Load(root));
    // The sounds file checks its own keys: its effects are named by the designer.
    content.sound = SoundContent::Load(ContentFile(root, "sounds.json").Root());
    CheckSpawnPointsOnTheRoad(content);
    CheckTotalsCoverStartEnemies(content);
    // Every section has read its part: whatever is left is a key no section knows.
    for (const ContentFile* file : {&catalogue, &config, &layout, &figures, &publishing, &meshes})
        file->RefuseUnknownKeys();
    return content;
}

}  // namespace game
