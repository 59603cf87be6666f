/*
 * Turns the catalogue into level definitions and the templates made from them. Load reads the
 * settings first, then the level files through a local cache, and builds the templates last, in
 * the same order as the definitions, so one index fits both lists.
 */
#include "game/flow/flow_content.hpp"

#include <algorithm>
#include <map>

#include "game/flow/level_template.hpp"

namespace game {

std::size_t FlowContent::LevelNumbers() const {
    std::size_t rows = levels.size();
    // With 30 levels and a levelNumber of 45, debugging gives 45 rows; otherwise 30.
    if (catalogue.isDebug)
        rows = std::max(rows, static_cast<std::size_t>(catalogue.levelNumber));
    return rows;
}

FlowContent FlowContent::Load(const std::string& root, const ContentNode& r) {
    FlowContent content;
    content.catalogue.isDebug = r["isDebug"].Bool();
    content.catalogue.levelNumber = r["levelNumber"].Int(1, 1000000);
    content.levelRandomizerAfterAllLevelsCompleted =
        r["levelRandomizerAfterAllLevelsCompleted"].Bool();
    ContentNode levels = r["levels"];
    std::size_t n = levels.ArraySize(1);
    // A file the catalogue names twice is read and checked once.
    std::map<std::string, LevelDefinition> read;
    // Returning a reference is sound because a std::map never moves its entries on insertion;
    // callers copy from it.
    auto load = [&](const std::string& relative) -> const LevelDefinition& {
        auto it = read.find(relative);
        if (it == read.end())
            it = read.emplace(relative, LevelDefinition::Load(root, relative)).first;
        return it->second;
    };
    for (std::size_t i = 0; i < n; ++i)
        content.levels.push_back(load(levels[i].String()));
    content.debugLevel = load(r["debugLevel"].String());
    for (const auto& level : content.levels)
        content.catalogue.levels.push_back(MakeLevelTemplate(level));
    content.catalogue.debugLevel = MakeLevelTemplate(content.debugLevel);
    return content;
}

}  // namespace game
