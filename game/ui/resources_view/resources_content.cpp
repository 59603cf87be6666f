/*
 * Reads the wallet view's settings and its table of resource types, checking ranges, type names
 * and duplicates while loading, so the view can use the values without checking them again.
 */
#include "game/ui/resources_view/resources_content.hpp"

#include <set>

#include "game/common/saturating.hpp"
#include "game/ui/widget_factory.hpp"

namespace game {
namespace {

std::vector<UI::ResourcesView::ResourceData> ReadData(const ContentNode& list) {
    std::vector<UI::ResourcesView::ResourceData> data;
    std::set<Enums::ResourceType> seen;
    for (std::size_t i = 0, n = list.ArraySize(1); i < n; ++i) {
        ContentNode entry = list[i];
        ContentNode typeNode = entry["type"];
        const auto type = Enums::ResourceTypeFromName(typeNode.String());
        // `*type` is read right after this, so the code relies on Fail not returning.
        if (!type)
            typeNode.Fail("expected Money, Resource2 or Resource3");
        // ResourceView::GetResourceData returns the first match, so a second entry for a type
        // would never be used.
        if (!seen.insert(*type).second)
            typeNode.Fail("listed twice");
        data.emplace_back(*type, entry["price"].Int(0, kIntMax), FlatSprite(entry["icon"].Color()),
                          entry["mesh"].String());
    }
    return data;
}

}  // namespace

ResourcesContent ResourcesContent::Load(const ContentNode& r) {
    // Both icon limits start at 1 because SplitGain returns no icons for anything lower.
    return {
        .resourceFly = r["resourceFly"].Bool(),
        .autoHide = r["autoHide"].Bool(),
        .maxSpawnCount = r["maxSpawnCount"].Int(1, 1000),
        .minAddedValueAtOneTime = r["minAddedValueAtOneTime"].Int(1, kIntMax),
        .randomRadius = r["randomRadius"].NonNegativeFloat(),
        .counter = ReadRect(r["counter"]),
        .burst = ReadRect(r["burst"]),
        .iconSize = r["iconSize"].NonNegativeFloat(),
        .data = ReadData(r["data"]),
    };
}

}  // namespace game
