#pragma once
// The wallet's view in the game scene: its own canvas over the windows, the counters' parent,
// the place icons burst from, and the templates of a counter and of a flying icon.
#include "engine/core/world.hpp"
#include "game/ui/resources_view/resources_content.hpp"
#include "game/ui/ui_content.hpp"

namespace UI::ResourcesView {
class ResourceView;
}

namespace game {

// `content` and `colours` must outlive the world's use of them (counters are made later).
UI::ResourcesView::ResourceView& BuildResourceView(engine::World& world,
                                                   const ResourcesContent& content,
                                                   const UiColours& colours);

}  // namespace game
