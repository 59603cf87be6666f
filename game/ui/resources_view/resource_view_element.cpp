/*
 * Keeps one counter's shown number and draws it. Init copies the data and reads the starting count
 * from the wallet; after that the count changes only through the calls made here, so it can differ
 * from the wallet for a while. Each change ends in RefreshText, which also decides again whether
 * the counter is visible.
 */
#include "game/ui/resources_view/resource_view_element.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_layout.hpp"
#include "game/common/saturating.hpp"
#include "game/ui/resources_view/resource_counters.hpp"

namespace UI::ResourcesView {

void ResourceViewElement::Init(const std::optional<ResourceData>& resourceData, bool autoHide) {
    _resourceData = resourceData;
    _autoHide = autoHide;
    SetIcon();
    UpdateResourceCount();
}

void ResourceViewElement::SetIcon() {
    if (_resourceData)
        _links.resourceIcon->SetSprite(_resourceData->ResourceIcon());
}

void ResourceViewElement::UpdateResourceCount() {
    if (_resourceData)
        _currentResourceCount =
            world().Use<ResourceCounters>().GetResourceCount(_resourceData->Type());
    RefreshText();
}

void ResourceViewElement::AddResource(int value) {
    // Saturating, so a huge sum stops at the int limit instead of overflowing.
    _currentResourceCount = game::SaturatingAdd(_currentResourceCount, value);
    ScaleIcon();
    RefreshText();
}

void ResourceViewElement::SubtractResource(int value) {
    _currentResourceCount = game::SaturatingSub(_currentResourceCount, value);
    ScaleIcon();
    RefreshText();
}

void ResourceViewElement::SetResourceCount(int value) {
    _currentResourceCount = value;
    RefreshText();
}

void ResourceViewElement::ScaleIcon() {
    engine::Transform& icon = _links.resourceIcon->transform();
    // Icons can land closer together than the 0.4 seconds a pop takes, so the running one is
    // stopped before the next starts.
    engine::tween::KillTweensOf(icon);
    engine::Tweens(world())
        .CreateSequence()
        .Append(engine::tween::Scale(icon, kIconPop, 0.1f).SetEase(engine::Ease::OutQuint))
        .Append(engine::tween::Scale(icon, 1.0f, 0.3f));
}

void ResourceViewElement::RefreshText() {
    _links.resourceCountText->SetText(std::to_string(_currentResourceCount));
    // Ends a forced show: from here visibility depends on auto-hide and the new count.
    SetCanvasShow(false);
}

void ResourceViewElement::SetCanvasShow(bool force) {
    // With auto-hide on and a count of 0, only `force` shows the counter; with it off the counter
    // always shows.
    gameObject().SetActive(force || !_autoHide || _currentResourceCount > 0);
}

// The midpoint of the drawn rectangle: corners (100, 200) and (180, 280) give (140, 240). Without
// a layout it is the zero vector.
engine::Vec2 ResourceViewElement::ResourceIconPosition() const {
    const auto* layout = _links.resourceIcon->gameObject().GetComponent<engine::RectLayout>();
    if (!layout)
        return {};
    const engine::Rect r = layout->screenRect();
    return (r.min + r.max) * 0.5f;
}

}  // namespace UI::ResourcesView
