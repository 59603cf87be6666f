/*
 * Reads the catalogue, the level files it names, the configuration and the layout into one
 * GameContent, checking ranges and list sizes while it reads. The catalogue has to come first: the
 * configuration's tables are sized from the level count and debug settings it fills in. Each level
 * is kept twice, as a plain definition and as a template made from it. The small loaders above
 * return values, while the three larger ones fill the GameContent they are handed.
 */
#include "game/content/content_file.hpp"
#include "game/content/game_content.hpp"
#include "game/content/level_template.hpp"

namespace game {
namespace {

// Waves pick among five slots, so a level needs at least five of them.
constexpr std::size_t kMinBaseSpawnPoints = 5;
// Levels are tuned for up to this many enemies (the pool holds 60).
constexpr int kMaxEnemiesPerLevel = 60;

// minSize is the shortest list accepted. Start points pass 0, so an empty list is fine there,
// while base points pass kMinBaseSpawnPoints. All three fields are read for each point, with no
// fallback to the struct's defaults.
std::vector<SpawnPointDefinition> LoadSpawnPoints(const ContentNode& list, std::size_t minSize) {
    std::vector<SpawnPointDefinition> points;
    std::size_t n = list.ArraySize(minSize);
    for (std::size_t i = 0; i < n; ++i) {
        ContentNode p = list[i];
        points.push_back(
            {p["position"].Vec3(), p["spawnSimpleEnemy"].Bool(), p["spawnBomberEnemy"].Bool()});
    }
    return points;
}

LevelDefinition LoadLevel(const std::string& root, const std::string& relative) {
    ContentFile file(root, relative);
    ContentNode r = file.Root();
    LevelDefinition level;
    level.file = relative;
    level.name = r["name"].String();
    level.isBomberInLevel = r["isBomberInLevel"].Bool();
    // The two bomber settings may be left out of a level file; the defaults in LevelDefinition, 1
    // and 10, then stay in place.
    if (r.Has("maxBomberInLevel"))
        level.maxBomberInLevel = r["maxBomberInLevel"].Int(0, 60);
    if (r.Has("percentSpawnBomber"))
        level.percentSpawnBomber = r["percentSpawnBomber"].Int(0, 100);
    level.startSpawnPoints = LoadSpawnPoints(r["startSpawnPoints"], 0);
    level.baseSpawnPoints = LoadSpawnPoints(r["baseSpawnPoints"], kMinBaseSpawnPoints);
    return level;
}

WindowTimes LoadWindowTimes(const ContentNode& n) {
    return {n["showDelay"].NonNegativeFloat(), n["fadeInDuration"].NonNegativeFloat(),
            n["fadeOutDuration"].NonNegativeFloat()};
}

void LoadCatalogue(GameContent& content) {
    ContentFile file(content.root, "catalogue.json");
    ContentNode r = file.Root();
    content.catalogue.isDebug = r["isDebug"].Bool();
    content.catalogue.levelNumber = r["levelNumber"].Int(1, 1000000);
    content.levelRandomizerAfterAllLevelsCompleted =
        r["levelRandomizerAfterAllLevelsCompleted"].Bool();
    ContentNode levels = r["levels"];
    // At least one level is required, so the configuration always has at least one row to check.
    std::size_t n = levels.ArraySize(1);
    for (std::size_t i = 0; i < n; ++i)
        content.levels.push_back(LoadLevel(content.root, levels[i].String()));
    content.debugLevel = LoadLevel(content.root, r["debugLevel"].String());
    // Templates are added in the order of the definitions, so an index means the same level in
    // both lists. The debug level stays out of both and has its own pair of fields.
    for (const auto& level : content.levels)
        content.catalogue.levels.push_back(MakeLevelTemplate(level));
    content.catalogue.debugLevel = MakeLevelTemplate(content.debugLevel);
}

void LoadConfiguration(GameContent& content) {
    ContentFile file(content.root, "config.json");
    ContentNode r = file.Root();
    SceneData& d = content.sceneData;
    const std::size_t levelCount = content.levels.size();
    // One row per played-level number 1 … N, and the debug level number when debugging.
    std::size_t rows = levelCount;
    // With 3 levels and levelNumber 7, debugging needs 7 rows, since row 7 must exist; without
    // debugging 3 are enough. A levelNumber of 2 still needs 3.
    if (content.catalogue.isDebug)
        rows = std::max(rows, static_cast<std::size_t>(content.catalogue.levelNumber));

    ContentNode counts = r["numberEnemiesOnLevel"];
    // The row count is a minimum: extra rows are accepted and loaded as well.
    std::size_t nCounts = counts.ArraySize(rows);
    for (std::size_t i = 0; i < nCounts; ++i)
        d._numberEnemiesOnLevel.push_back({counts[i]["nameLevel"].String(),
                                           counts[i]["numberEnemies"].Int(1, kMaxEnemiesPerLevel)});

    ContentNode health = r["health"];
    std::size_t nHealth = health.ArraySize(rows);
    for (std::size_t i = 0; i < nHealth; ++i) {
        ContentNode row = health[i];
        // The argument only sets the least size, so the comparison is what turns down a longer row
        // such as [5, 9, 12].
        if (row.ArraySize(2) != 2)
            row.Fail("expected [minimum, maximum]");
        int lo = row[0].Int(1, 1000000), hi = row[1].Int(1, 1000000);
        // Equal bounds pass, so [8, 8] is a valid row with a single possible value.
        if (lo > hi)
            row.Fail("expected the minimum not above the maximum");
        d._health.emplace_back(lo, hi);
    }

    d._startMoneyForSimpleEnemy = r["startMoneyForSimpleEnemy"].Int(0, 1000000);
    d._startMoneyForBomberEnemy = r["startMoneyForBomberEnemy"].Int(0, 1000000);
    d._initialTowersPower = r["initialTowersPower"].Int(0, 99);
    d._countTowersPowerUpgrade = r["countTowersPowerUpgrade"].Int(1, 99);
    d._initialPercentAddedMoney = r["initialPercentAddedMoney"].Int(1, 1000000);
    d._countAddedMoneyPercentUpgrade = r["countAddedMoneyPercentUpgrade"].Int(1, 1000000);

    // The fewest entries accepted for both the colours and the scales; longer lists are kept
    // whole.
    constexpr std::size_t kHealthStages = 6;
    ContentNode colours = r["healthColor"];
    std::size_t nColours = colours.ArraySize(kHealthStages);
    for (std::size_t i = 0; i < nColours; ++i)
        d.healthColor.push_back(colours[i].Color());
    ContentNode scales = r["healthScale"];
    std::size_t nScales = scales.ArraySize(kHealthStages);
    for (std::size_t i = 0; i < nScales; ++i) {
        float s = scales[i].Float();
        // Zero is refused along with negative numbers, which is why NonNegativeFloat would not be
        // enough here.
        if (s <= 0)
            scales[i].Fail("expected a scale above 0");
        d.healthScale.push_back(s);
    }

    content.balance->initialBalance = r["balance"]["initialBalance"].Int(0, 1000000000);
    // This points at the heap object owned by content.balance. Moving the GameContent moves only
    // the owning pointer, so the link holds after the loader returns; replacing the BalanceData
    // object later would break it.
    d._balanceData = content.balance.get();
}

void LoadLayout(GameContent& content) {
    ContentFile file(content.root, "layout.json");
    ContentNode r = file.Root();
    Layout& l = content.layout;
    ContentNode windows = r["windows"];
    l.gameWindow = LoadWindowTimes(windows["game"]);
    l.victoryWindow = LoadWindowTimes(windows["victory"]);
    l.losingWindow = LoadWindowTimes(windows["losing"]);
    // The interval sits beside the game window's times in the file but is a field of Layout
    // itself, as the other windows have none.
    l.hideLevelTextInterval = windows["game"]["hideLevelTextInterval"].NonNegativeFloat();

    ContentNode cam = r["camera"];
    l.camera = {cam["position"].Vec3(), cam["eulerAngles"].Vec3(), cam["fieldOfView"].Float(),
                cam["background"].Color()};
    // Both limits are excluded: 1 and 179 fail, 1.5 and 178.5 pass.
    if (l.camera.fieldOfView <= 1 || l.camera.fieldOfView >= 179)
        cam["fieldOfView"].Fail("expected an angle between 1 and 179 degrees");

    ContentNode places = r["places"];
    // Only the required names are read, so other entries in the file are ignored and never reach
    // the map. Layout::Place throws for a name that is not in the map, so a place the scene starts
    // to use must also be added to RequiredPlaces.
    for (const std::string& name : RequiredPlaces()) {
        ContentNode p = places[name];
        // Positions may be negative, which lets a place start off the reference screen; sizes may
        // not.
        UiRect rect{p["x"].Float(), p["y"].Float(), p["width"].NonNegativeFloat(),
                    p["height"].NonNegativeFloat()};
        l.places[name] = rect;
    }
    ContentNode colours = r["colors"];
    for (const std::string& name : RequiredColours())
        l.colors[name] = colours[name].Color();
}

}  // namespace

const std::vector<std::string>& RequiredPlaces() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<std::string> names = {
        "levelTitle",         "balance",       "enemyCounter",   "progressBar",
        "playButton",         "restartButton", "settingsButton", "upgradeTowerPowerButton",
        "upgradeMoneyButton", "victoryTitle",  "continueButton", "losingTitle",
        "losingRestartButton"};
    return names;
}

const std::vector<std::string>& RequiredColours() {
    static const std::vector<std::string> names = {
        "text",  "primaryButton", "secondaryButton", "upgradeOn",   "upgradeOff",
        "panel", "progressBack",  "progressFill",    "windowShade", "badge"};
    return names;
}

GameContent LoadGameContent(const std::string& root) {
    GameContent content;
    content.root = root;
    // LoadConfiguration uses the levels and the debug settings this call stores, so the two cannot
    // change places.
    LoadCatalogue(content);
    LoadConfiguration(content);
    LoadLayout(content);
    content.board = LoadBoardContent(root);
    return content;
}

}  // namespace game
