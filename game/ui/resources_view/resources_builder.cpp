/*
 * Builds the wallet view's canvas, with one node for the counters and one for the burst, and links
 * them to the view together with its settings. No counter or flying icon is made here: the two
 * templates hold functions that build one when the view asks for it. The counter template finds
 * its place from its siblings, so the view need not know the layout.
 */
#include "game/ui/resources_view/resources_builder.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_layout.hpp"
#include "game/ui/resources_view/resource_view.hpp"
#include "game/ui/resources_view/resource_view_element.hpp"
#include "game/ui/widget_factory.hpp"

namespace game {
namespace {

constexpr int kSortOrder = 2;  // over the result windows, under the popups
constexpr float kCounterGap = 20;

// A square pinned to the middle of its parent's left edge.
void PlaceIcon(engine::GameObject& go, float side) {
    auto& layout = go.AddComponent<engine::RectLayout>();
    layout.anchorMin = layout.anchorMax = {0, 0.5f};
    layout.sizeDelta = {side, side};
    // With a centred pivot, a side of 100 puts the centre at 60 and leaves 10 between the edge and
    // the icon.
    layout.SetAnchoredPosition({side * 0.6f, 0});
}

// One counter: a badge with the icon at its left and the count beside it. Each new counter goes
// below those already made.
engine::Template CounterTemplate(const ResourcesContent& at, const UiColours& colours) {
    // The function runs whenever a counter is made, long after this call has returned, and reads
    // `at` and `colours` by reference then.
    return {"ResourceViewElement", [&at, &colours](engine::GameObject& root) {
                WidgetFactory ui(root.world(), colours);
                const engine::Transform* parent = root.transform().parent();
                // The new counter is already among its parent's children, hence the minus one. For
                // the third counter the size is 3 and the index 2, so with a height of 80 it
                // stands 2 * (80 + 20) = 200 below the first.
                const float index =
                    parent ? static_cast<float>(parent->children().size() - 1) : 0.0f;
                UiRect place = at.counter;
                place.y += index * (at.counter.height + kCounterGap);
                engine::Image& badge = ui.Panel(root.transform(), "Badge", colours.panel,
                                                at.counter.height / 2, place);
                engine::Image& icon =
                    ui.Panel(badge.transform(), "Icon", colours.text, at.iconSize / 4);
                PlaceIcon(icon.gameObject(), at.iconSize);
                engine::Text& count =
                    ui.BandLabel(badge.transform(), "Count", "0", at.counter.height * 0.55f, 0, 1);
                // Only the widgets are linked here; the resource type and count arrive when
                // ResourceView::GetElement calls Init.
                root.AddComponent<UI::ResourcesView::ResourceViewElement>().Link(
                    {.resourceCountText = count, .resourceIcon = icon});
            }};
}

// A flying icon, placed from the middle of the burst area.
engine::Template IconTemplate(const ResourcesContent& at) {
    return {"FlyingResource", [&at](engine::GameObject& root) {
                auto& layout = root.AddComponent<engine::RectLayout>();
                // Anchored to the centre, so local position zero is the middle of the burst area,
                // from which FlyIcon measures its random offset.
                layout.anchorMin = layout.anchorMax = {0.5f, 0.5f};
                layout.sizeDelta = {at.iconSize, at.iconSize};
                auto& image = root.AddComponent<engine::Image>();
                image.SetCornerRadius(at.iconSize / 4);
                // Icons cross the windows in flight and must not catch touches meant for the
                // buttons below.
                image.SetRaycastTarget(false);
            }};
}

}  // namespace

UI::ResourcesView::ResourceView& BuildResourceView(engine::World& world,
                                                   const ResourcesContent& content,
                                                   const UiColours& colours) {
    WidgetFactory ui(world, colours);
    engine::GameObject& root = world.CreateObject("ResourceView");
    // Over the game window's balance, so inside the same safe area.
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortOrder(kSortOrder);
    canvas.SetFitsSafeArea(true);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // This canvas lies over the windows, so touches have to pass through it.
    group.SetBlocksRaycasts(false);
    engine::GameObject& counters = ui.Node(root.transform(), "Counters");
    // Made after the counters, so the icons are drawn over them.
    engine::GameObject& burst = ui.Node(root.transform(), "FlyingResources", content.burst);

    auto& view = root.AddComponent<UI::ResourcesView::ResourceView>();
    // Has to happen before the view's Start, which dereferences resourceViewElementParent.
    view.Link({
        .resourceViewElementParent = counters.transform(),
        .resourceParent = burst.transform(),
        .myCanvasGroup = group,
        .resourceViewElementPrefab = CounterTemplate(content, colours),
        .resourceFly = content.resourceFly,
        .autoHide = content.autoHide,
        .maxSpawnCount = content.maxSpawnCount,
        .minAddedValueAtOneTime = content.minAddedValueAtOneTime,
        .randomRadius = content.randomRadius,
        .resourceViewPrefab = IconTemplate(content),
        .allResourceData = content.data,
    });
    return view;
}

}  // namespace game
