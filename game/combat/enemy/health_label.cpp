/*
 * Shows an enemy's health as a number with a bar under it, and raises that label where it would
 * cover reserved areas of the screen. AttachHealthLabel builds the number, bar and fill and links
 * them to a HealthLabel on the enemy. Each frame LabelKeepOut collects the rectangles of its
 * visible areas, and a label asks it how far to rise. A label sees whatever was collected last, so
 * the keep-out has to update first for the rectangles to be current.
 */
#include "game/combat/enemy/health_label.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/combat/enemy/enemy_base.hpp"
#include "game/ui/world_label.hpp"

namespace Game::Scripts::Gameplay {
namespace {

// The bar under the number, in reference units (a 360-dp-wide phone shows 3 units a dp).
constexpr engine::Vec2 kBarSize{64, 14};
constexpr float kBarGap = 6;  // between the digits' box and the bar
constexpr engine::Color kBarBack{0.1f, 0.1f, 0.12f, 0.85f};
constexpr engine::Color kBarFill{0.93f, 0.27f, 0.25f, 1};

// The gap counts only above b: with b's top at 100 and a gap of 10, an a whose bottom is at 105
// overlaps, while one that ends just below b does not. Edges that merely meet do not overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b, float gap) {
    return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y + gap && a.max.y > b.min.y;
}

// An empty rectangle is left out, since its corners would otherwise stretch the result towards a
// place where nothing is drawn.
engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// The number's rectangle and the bar's, its child, given the number's node.
engine::Rect LabelRect(const engine::UiNode& number, const engine::RectLayout& bar) {
    return Union(number.screenRect(), engine::ChildNode(number, bar.gameObject()).screenRect());
}

}  // namespace

void LabelKeepOut::Add(engine::RectLayout& area) {
    _areas.emplace_back(area);
    // Room for every area is made here, so the per-frame refill in LateUpdate never has to
    // allocate.
    _shown.reserve(_areas.size());
}

void LabelKeepOut::LateUpdate() {
    _onCanvas = engine::FindNode(gameObject(), _canvasNode);
    _shown.clear();
    for (const engine::Ref<engine::RectLayout>& ref : _areas) {
        const engine::RectLayout* area = ref.Get();
        // Areas that are gone or hidden reserve no space, so labels may use that part of the
        // screen until they show again.
        if (!area || !area->gameObject().activeInHierarchy())
            continue;
        const engine::Rect r = area->screenRect();
        if (!r.IsEmpty())
            _shown.push_back(r);
    }
}

// Works on its own copy of the rectangle and only ever moves it up. Were the gap 10, a label from
// 90 to 100 over an area with its top at 100 would rise 20, to 110; if it then met an area from
// 105 to 130, it would rise another 30, and the result would be 50.
float LabelKeepOut::LiftFor(engine::Rect label) const {
    float lift = 0;
    // Lifting over one area may bring the label onto another above it; a few passes settle it.
    for (int pass = 0; pass < 4; ++pass) {
        float need = 0;
        // The largest need wins, so one move clears all the areas met in this pass.
        for (const engine::Rect& r : _shown)
            if (Overlap(label, r, HealthLabel::kGap))
                need = std::max(need, r.max.y + HealthLabel::kGap - label.min.y);
        if (need <= 0)
            break;
        lift += need;
        label.min.y += need;
        label.max.y += need;
    }
    return lift;
}

engine::Rect HealthLabel::ScreenRect() const {
    const engine::RectLayout* number = _links.number.Get();
    const engine::RectLayout* bar = _links.bar.Get();
    // A hidden or incomplete label yields an empty rectangle.
    if (!number || !bar || !number->gameObject().activeInHierarchy())
        return {};
    engine::UiNode node;
    if (!engine::FindNode(number->gameObject(), node))
        return {};
    return LabelRect(node, *bar);
}

void HealthLabel::LateUpdate() {
    const EnemyBase* enemy = _links.enemy.Get();
    engine::RectLayout* number = _links.number.Get();
    if (!enemy || !number || !number->gameObject().activeInHierarchy())
        return;
    // The maximum is 0 until SetStartHealth has run, hence the guard against dividing by it. Both
    // values are converted first, since 30 / 40 in whole numbers would give 0, not 0.75.
    if (engine::Image* fill = _links.fill.Get())
        fill->SetFillAmount(enemy->MaxHp() > 0 ? static_cast<float>(enemy->CurrentHp()) /
                                                     static_cast<float>(enemy->MaxHp())
                                               : 0.0f);
    const LabelKeepOut* keepOut = _links.keepOut.Get();
    const engine::RectLayout* bar = _links.bar.Get();
    const engine::UiNode* canvas = keepOut ? keepOut->CanvasNode() : nullptr;
    // The fill is already up to date here; without a keep-out, its canvas node or a bar, only the
    // lift is skipped.
    if (!canvas || !bar)
        return;
    const float lift =
        keepOut->LiftFor(LabelRect(engine::ChildNode(*canvas, number->gameObject()), *bar));
    if (lift <= 0)
        return;
    engine::Transform& t = number->transform();
    const engine::Vec3 at = t.localPosition();
    // The lift is in screen pixels and the local position in canvas units, hence the division: 30
    // pixels at a scale of 1.5 are 20 units. The bar is the number's child and moves with it.
    t.SetLocalPosition({at.x, at.y + lift / engine::Canvas::ScaleFactor(world().screen()), at.z});
}

engine::Text& AttachHealthLabel(engine::GameObject& owner, EnemyBase& enemy,
                                engine::Transform& canvas, engine::Vec3 offset, float fontSize,
                                LabelKeepOut* keepOut) {
    engine::World& world = owner.world();
    engine::Text& text = UI::AttachWorldLabel(owner, canvas, offset, fontSize, "0");
    auto& number = *text.gameObject().GetComponent<engine::RectLayout>();
    // Just around the digits, so the bar sits right under them.
    number.sizeDelta = {fontSize * 2.4f, fontSize * 1.1f};

    engine::GameObject& bar = world.CreateObject(owner.name() + " HealthBar", &text.transform());
    auto& barLayout = bar.AddComponent<engine::RectLayout>();
    // Anchored to the middle of the number's bottom edge and hung from its own top edge, so the
    // offset of -6 leaves exactly the gap between them and the bar ends 20 units below the box.
    barLayout.anchorMin = barLayout.anchorMax = {0.5f, 0};
    barLayout.pivot = {0.5f, 1};
    barLayout.sizeDelta = kBarSize;
    barLayout.SetAnchoredPosition({0, -kBarGap});
    auto& back = bar.AddComponent<engine::Image>();
    back.SetColor(kBarBack);
    back.SetCornerRadius(kBarSize.y / 2);
    // Turned off for the back, the fill and the number alike, so the label does not catch touches
    // meant for what lies beneath it.
    back.SetRaycastTarget(false);
    engine::GameObject& fillObject =
        world.CreateObject(owner.name() + " HealthFill", &bar.transform());
    auto& fill = fillObject.AddComponent<engine::Image>();
    fill.SetColor(kBarFill);
    fill.SetCornerRadius(kBarSize.y / 2);
    fill.SetRaycastTarget(false);
    text.SetRaycastTarget(false);

    // The component sits on the enemy, not on the label, so it goes on updating when dying hides
    // the number; that is why LateUpdate tests whether the number is active.
    owner.AddComponent<HealthLabel>().Link(
        {.enemy = enemy, .number = number, .bar = barLayout, .fill = fill, .keepOut = keepOut});
    return text;
}

}  // namespace Game::Scripts::Gameplay
