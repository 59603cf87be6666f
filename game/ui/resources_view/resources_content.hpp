#pragma once
// The wallet view's section of the layout file: how gains are shown, where the counters and the
// burst of icons are, and the known resource types with their icons.
#include <vector>

#include "game/content/content_file.hpp"
#include "game/ui/resources_view/resource_data.hpp"
#include "game/ui/ui_content.hpp"

namespace game {

struct ResourcesContent {
    bool resourceFly;
    bool autoHide;
    int maxSpawnCount;
    int minAddedValueAtOneTime;
    float randomRadius;
    UiRect counter;  // the first counter; each further one stands below the one before
    UiRect burst;    // the icons appear around its centre
    float iconSize;
    std::vector<UI::ResourcesView::ResourceData> data;

    static ResourcesContent Load(const ContentNode& resources);
};

}  // namespace game
