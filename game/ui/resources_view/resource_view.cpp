/*
 * Turns the wallet's change events into counters on screen. Each event is routed by type through
 * GetElement, which finds the type's counter or makes it. Sets and subtractions go straight to the
 * counter; a gain starts the Gain routine, which either adds the value at once or splits it with
 * SplitGain and launches one FlyIcon per share. Each icon adds its share on arrival, so the shown
 * count catches up step by step. Icons come from the `_flyResources` stack, shared by all types,
 * and go back there once the whole burst has ended.
 */
#include "game/ui/resources_view/resource_view.hpp"
#include "game/sound/play_sound.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/routines/waits.hpp"
#include "engine/ui/rect_layout.hpp"
#include "game/common/instantiate_with.hpp"
#include "game/common/transform_ex.hpp"
#include "game/ui/my_vibration.hpp"
#include "game/ui/resources_view/resource_counters.hpp"
#include "game/ui/resources_view/resource_handler.hpp"
#include "game/ui/resources_view/resource_view_element.hpp"

namespace UI::ResourcesView {

// Uses as few icons as give each about the minimum, capped at maxSpawnCount, and puts the rounding
// remainder on the last. For 47 with a minimum of 10 and a cap of 15: ceil(4.7) = 5 icons, share
// floor(9.4) = 9, last share 47 - 9 * 4 = 11. For 1000 the cap gives 15 icons, 14 of 66 and a last
// one of 76.
FlyShares SplitGain(int value, int minAddedValueAtOneTime, int maxSpawnCount) {
    // Past this check count is at least 1, so the division by it below is defined.
    if (value <= 0 || minAddedValueAtOneTime < 1 || maxSpawnCount < 1)
        return {};
    const double wanted = std::ceil(static_cast<double>(value) / minAddedValueAtOneTime);
    const int count = wanted > maxSpawnCount ? maxSpawnCount : static_cast<int>(wanted);
    const int share = static_cast<int>(std::floor(static_cast<double>(value) / count));
    return {count, share, value - share * (count - 1)};
}

void ResourceView::OnEnable() {
    auto& wallet = world().Use<ResourceCounters>();
    // AddResourceCount is overloaded, so the cast picks the version that takes a type; its bare
    // name would be ambiguous as a template argument.
    constexpr auto addByType = static_cast<void (ResourceView::*)(Enums::ResourceType, int)>(
        &ResourceView::AddResourceCount);
    // The links are kept so that OnDisable can drop them; enabling again then connects once, not
    // twice.
    _walletLinks.Add(wallet.OnValueAdded.Add<addByType>(this));
    _walletLinks.Add(wallet.OnValueSet.Add<&ResourceView::SetResourceCount>(this));
    _walletLinks.Add(wallet.OnValueSubtracted.Add<&ResourceView::SubtractResource>(this));
}

void ResourceView::OnDisable() {
    _walletLinks.Clear();
}

void ResourceView::Start() {
    // CounterTemplate places a counter by the number of children here, so leftovers would push the
    // first one down.
    TransformEx::DestroyChildren(*_links.resourceViewElementParent, false);
    ResourceHandler::LoadAllData();
}

const std::vector<ResourceData>& ResourceView::AllResourceData() {
    // Static, because the function returns a reference that must stay valid when there is no view.
    static const std::vector<ResourceData> kNone;
    ResourceView* view = Instance();
    return view ? view->_links.allResourceData : kNone;
}

// Linear search, skipping counters that were destroyed or have no data. On a miss it makes the
// counter and remembers it, so later calls for the type find the same one.
ResourceViewElement* ResourceView::GetElement(Enums::ResourceType type) {
    for (const auto& element : _resourceViewElements)
        if (ResourceViewElement* e = element.Get(); e && e->HasData() && e->Type() == type)
            return e;
    std::optional<ResourceData> data = GetResourceData(type);
    if (!data) {
        engine::Log::Warning("The wallet's view has no data for " +
                             std::string(Enums::ResourceTypeName(type)) + "; it is not shown");
        return nullptr;
    }
    auto* element = &InstantiateWith<ResourceViewElement>(world(), _links.resourceViewElementPrefab,
                                                          _links.resourceViewElementParent.Get());
    engine::GameObject& go = element->gameObject();
    // Init reads the wallet's count and may hide the object at once under auto-hide; it is still
    // named and listed.
    element->Init(data, _links.autoHide);
    go.SetName(std::string(Enums::ResourceTypeName(type)) + " View Element");
    _resourceViewElements.emplace_back(*element);
    return element;
}

std::optional<ResourceData> ResourceView::GetResourceData(Enums::ResourceType type) const {
    for (const ResourceData& data : _links.allResourceData)
        if (data.Type() == type)
            return data;
    return std::nullopt;
}

void ResourceView::SetResourceCount(Enums::ResourceType type, int value) {
    if (ResourceViewElement* element = GetElement(type))
        element->SetResourceCount(value);
}

void ResourceView::SubtractResource(Enums::ResourceType type, int value) {
    if (ResourceViewElement* element = GetElement(type))
        element->SubtractResource(value);
}

void ResourceView::AddResourceCount(Enums::ResourceType type, int value) {
    if (ResourceViewElement* element = GetElement(type))
        AddResourceCount(*element, value);
}

void ResourceView::AddResourceCount(ResourceViewElement& viewElement, int value) {
    StartCoroutine(Gain(viewElement, value));
}

// Takes a Ref, not a plain reference, because the counter can be destroyed while the routine is
// suspended.
engine::Routine ResourceView::Gain(engine::Ref<ResourceViewElement> element, int value) {
    // Forced, so a counter that auto-hide keeps hidden at 0 is visible while the icons fly to it.
    // It then gets a frame before FlyIcon reads its screen position.
    element->SetCanvasShow(true);
    co_await engine::NextFrame();
    if (!element)
        co_return;
    if (!_links.resourceFly) {
        element->AddResource(value);
        co_return;
    }
    const FlyShares shares = SplitGain(value, _links.minAddedValueAtOneTime, _links.maxSpawnCount);
    engine::Sequence parent = engine::Tweens(world()).CreateSequence();
    std::vector<engine::Ref<engine::Image>> used;
    for (int i = 0; i < shares.count; ++i) {
        // The dereference needs the counter's type to be listed in allResourceData, which holds
        // for counters made by GetElement.
        engine::Image& icon = GetFlyResource(*GetResourceData(element->Type()));
        used.emplace_back(icon);
        FlyIcon(icon, *element, i == shares.count - 1 ? shares.lastShare : shares.share, parent);
    }
    // Every icon has arrived: back to the pool.
    co_await engine::WaitUntil([parent] { return !parent.IsActive(); });
    // The wait spans many frames, so icons are held as Refs and those destroyed meanwhile are left
    // out of the pool.
    for (const auto& ref : used) {
        if (engine::Image* icon = ref.Get()) {
            icon->gameObject().SetActive(false);
            icon->transform().SetLocalPosition({0, 0, 0});
            _flyResources.push_back(ref);
        }
    }
}

void ResourceView::FlyIcon(engine::Image& icon, ResourceViewElement& element, int share,
                           engine::Sequence& parent) {
    engine::Transform& t = icon.transform();
    // Scale and place are set before the icon is activated, so it never shows at the spot where
    // its last flight ended.
    t.SetLocalScale(0.0f);
    // The square root spreads icons evenly over the disc's area; a plain random radius would crowd
    // the middle. With randomRadius 100, a draw of 0.25 gives 50, and a quarter of the area does
    // lie within half the radius.
    const float radius = _links.randomRadius * std::sqrt(world().random().Range(0.0f, 1.0f));
    const float angle = world().random().Range(0.0f, 6.2831853f);
    t.SetLocalPosition({radius * std::cos(angle), radius * std::sin(angle), 0});
    icon.gameObject().SetActive(true);

    // The counter reports screen pixels, while the move needs the icon's own anchored coordinates.
    // The icon must have a RectLayout, which IconTemplate adds.
    const engine::Vec2 target =
        icon.gameObject().GetComponent<engine::RectLayout>()->AnchoredPositionFor(
            element.ResourceIconPosition());
    // A random delay for each icon keeps the burst from popping up all at once.
    const float delay = world().random().Range(0.1f, 0.4f);
    _flySequence =
        engine::Tweens(world())
            .CreateSequence()
            .Append(
                engine::tween::Scale(t, 1.0f, 0.2f).SetEase(engine::Ease::OutCirc).SetDelay(delay))
            .Join(engine::tween::LocalMove(t, {target.x, target.y, 0}, 0.6f)
                      .SetEase(engine::Ease::InBack));
    // The callbacks run after this function has returned, so they hold Refs and check each one
    // before use.
    engine::Ref<engine::Image> iconRef = icon;
    engine::Ref<ResourceViewElement> elementRef = element;
    engine::Ref<engine::Transform> parentNode = _links.resourceParent;
    _flySequence.OnComplete([iconRef, elementRef, parentNode, share] {
        engine::Image* arrived = iconRef.Get();
        if (!arrived)
            return;
        engine::Ref<engine::GameObject> go = arrived->gameObject();
        // This shrink is a separate tween outside `parent`, so Gain does not wait for its 0.2
        // seconds.
        engine::tween::Scale(arrived->transform(), 0.0f, 0.2f)
            .SetEase(engine::Ease::InCirc)
            .OnComplete([go, parentNode] {
                if (engine::GameObject* g = go.Get()) {
                    g->SetActive(false);
                    if (engine::Transform* p = parentNode.Get())
                        g->transform().SetParent(p, false);
                }
            });
        if (ResourceViewElement* e = elementRef.Get()) {
            e->AddResource(share);
            game::PlaySound(*e, game::sounds::kCoin);
        }
        MyVibration::Haptic(MyHapticTypes::LightImpact);
    });
    // `_flySequence` holds only the newest flight; joining each one to `parent` is what lets Gain
    // wait for them all.
    parent.Join(_flySequence);
}

engine::Image& ResourceView::SpawnResource() {
    auto& icon = InstantiateWith<engine::Image>(world(), _links.resourceViewPrefab,
                                                _links.resourceParent.Get());
    icon.gameObject().SetActive(false);
    icon.transform().SetLocalPosition({0, 0, 0});
    return icon;
}

// Drops pooled Refs whose icon is gone until a live one turns up, and spawns a new icon only when
// the stack runs out.
engine::Image& ResourceView::GetFlyResource(const ResourceData& resourceData) {
    engine::Image* icon = nullptr;
    while (!icon && !_flyResources.empty()) {
        icon = _flyResources.back().Get();
        _flyResources.pop_back();
    }
    if (!icon)
        icon = &SpawnResource();
    // Set on every take, since a pooled icon may last have flown for another type.
    icon->SetSprite(resourceData.ResourceIcon());
    engine::tween::KillTweensOf(icon->gameObject());
    return *icon;
}

}  // namespace UI::ResourcesView
