#include "game/ui/resources_view/dev_reward.hpp"

#include "game/ui/resources_view/resource_counters.hpp"
#include "game/ui/resources_view/resource_view.hpp"

namespace UI::ResourcesView {

void DevReward::AfterFrame(engine::World& world) {
    if (_amount <= 0 || !world.FindFirstObjectOfType<ResourceView>())
        return;
    // The view has started (and made its counters) by the second frame it is there.
    if (++_framesWithView < 2)
        return;
    world.Use<ResourceCounters>().AddResource(Enums::ResourceType::Money, _amount, false);
    _amount = 0;
}

}  // namespace UI::ResourcesView
