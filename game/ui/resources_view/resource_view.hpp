#pragma once
// The scene's wallet view: one counter per resource type, made on first use, and gains shown as
// a burst of icons that fly into their counter and add their share of the amount as each one
// arrives (or added at once when flying is off).
#include <optional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/template.hpp"
#include "engine/core/transform.hpp"
#include "engine/events/connection_list.hpp"
#include "engine/routines/routine.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "game/common/singleton.hpp"
#include "game/ui/resources_view/resource_data.hpp"

namespace UI::ResourcesView {

class ResourceViewElement;

// How a gain of `value` is split among the flying icons: `count` icons, each carrying `share`
// but the last, which carries `lastShare` (so the shares add up to `value`).
struct FlyShares {
    int count = 0;
    int share = 0;
    int lastShare = 0;
};
FlyShares SplitGain(int value, int minAddedValueAtOneTime, int maxSpawnCount);

class ResourceView : public Singleton<ResourceView> {
  public:
    struct Links {
        engine::Ref<engine::Transform> resourceViewElementParent;
        engine::Ref<engine::Transform> resourceParent;
        engine::Ref<engine::CanvasGroup> myCanvasGroup;  // no operation uses it
        engine::Template resourceViewElementPrefab;
        bool resourceFly = false;
        bool autoHide = false;
        int maxSpawnCount = 15;           // at least 1
        int minAddedValueAtOneTime = 10;  // at least 1
        float randomRadius = 100;
        engine::Template resourceViewPrefab;  // one flying icon: an Image with a place
        std::vector<ResourceData> allResourceData;
    };
    void Link(const Links& links) { _links = links; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The current world's view's known types; empty without a view.
    static const std::vector<ResourceData>& AllResourceData();

    void AddResourceCount(Enums::ResourceType type, int value);
    void AddResourceCount(ResourceViewElement& viewElement, int value);
    void SubtractResource(Enums::ResourceType type, int value);
    void SetResourceCount(Enums::ResourceType type, int value);
    // nullptr for a type with no data (reported once per call).
    ResourceViewElement* GetElement(Enums::ResourceType type);
    std::optional<ResourceData> GetResourceData(Enums::ResourceType type) const;
    engine::Image& SpawnResource();
    engine::Image& GetFlyResource(const ResourceData& resourceData);

    int PooledIcons() const { return static_cast<int>(_flyResources.size()); }

  private:
    engine::Routine Gain(engine::Ref<ResourceViewElement> element, int value);
    void FlyIcon(engine::Image& icon, ResourceViewElement& element, int share,
                 engine::Sequence& parent);

    Links _links;
    std::vector<engine::Ref<ResourceViewElement>> _resourceViewElements;
    std::vector<engine::Ref<engine::Image>> _flyResources;  // a stack of idle icons
    engine::Sequence _flySequence;
    engine::ConnectionList _walletLinks;
};

}  // namespace UI::ResourcesView
