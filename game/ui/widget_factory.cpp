/*
 * Builds UI objects in layers: Node makes the object, Label and Panel add a text or an image to
 * it, and ButtonFace and Dropdown take a Panel and give it a Label as a child. Rectangles come in
 * measured from the top-left corner with y growing downwards, while layout offsets grow upwards,
 * so the placing functions flip the sign of y. They differ in which point of the parent they hold
 * on to.
 */
#include "game/ui/widget_factory.hpp"

#include <cstdio>

#include "engine/ui/button.hpp"
#include "engine/ui/rect_layout.hpp"

namespace game {
namespace {
constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

// Pins a top-left reference rectangle to the nearer of the top and bottom edges, so taller
// screens give the extra room to the middle, where the field is.
void Place(engine::RectLayout& layout, const UiRect& r) {
    float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    bool top = cy < kReferenceHeight / 2;
    // A 200 by 100 rectangle at (440, 1700) has its centre at (540, 1750), below the middle at
    // 960, so it hangs from the bottom edge with the offset (0, 170).
    layout.anchorMin = layout.anchorMax = {0.5f, top ? 1.0f : 0.0f};
    layout.pivot = {0.5f, 0.5f};
    layout.sizeDelta = {r.width, r.height};
    layout.SetAnchoredPosition({cx - kReferenceWidth / 2, top ? -cy : kReferenceHeight - cy});
}
}  // namespace

// Replaces only the anchors and the position; the size and the centred pivot stay as the earlier
// placing left them, so call it after that. An object without a layout is left alone.
void PinToTopCorner(engine::GameObject& object, const UiRect& r) {
    auto* layout = object.GetComponent<engine::RectLayout>();
    if (!layout)
        return;
    const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    const bool left = cx < kReferenceWidth / 2;
    layout->anchorMin = layout->anchorMax = {left ? 0.0f : 1.0f, 1.0f};
    // A centre at x 1000 is right of the middle at 540 and becomes -80 from the right edge, while
    // one at x 100 stays 100 from the left.
    layout->SetAnchoredPosition({left ? cx : cx - kReferenceWidth, -cy});
}

std::string FlatSprite(engine::Color c) {
    // Adding a half makes the cast round to the nearest value: 0.5 becomes 128, printed as 80.
    // Clamping first keeps each channel to two digits, so the name is always nine characters and
    // fits the buffer.
    auto byte = [](float v) { return static_cast<unsigned>(engine::Clamp01(v) * 255.0f + 0.5f); };
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b),
                  byte(c.a));
    return text;
}

void PlaceInParent(engine::GameObject& go, const UiRect& r) {
    auto* layout = go.GetComponent<engine::RectLayout>();
    // An object made without a rectangle has no layout yet, so one is added; an existing one is
    // overwritten in place.
    if (!layout)
        layout = &go.AddComponent<engine::RectLayout>();
    layout->anchorMin = layout->anchorMax = {0, 1};
    layout->pivot = {0.5f, 0.5f};
    layout->sizeDelta = {r.width, r.height};
    // The offset goes to the centre because the pivot is there: a 100 by 40 rectangle at (10, 20)
    // gives (60, -40).
    layout->SetAnchoredPosition({r.x + r.width / 2, -(r.y + r.height / 2)});
}

engine::GameObject& WidgetFactory::Node(engine::Transform& parent, const std::string& name,
                                        const std::optional<UiRect>& place) {
    engine::GameObject& go = world_.CreateObject(name, &parent);
    if (place)
        Place(go.AddComponent<engine::RectLayout>(), *place);
    return go;
}

engine::Text& WidgetFactory::Label(engine::Transform& parent, const std::string& name,
                                   const std::string& text, float fontSize,
                                   const std::optional<UiRect>& place) {
    auto& label = Node(parent, name, place).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(colours_.text);
    return label;
}

engine::Text& WidgetFactory::BandLabel(engine::Transform& parent, const std::string& name,
                                       const std::string& text, float fontSize, float bottom,
                                       float top) {
    // No rectangle is passed, so Node adds no layout and the one added next is the object's first.
    engine::Text& label = Label(parent, name, text, fontSize);
    auto& band = label.gameObject().AddComponent<engine::RectLayout>();
    // The fractions count from the parent's bottom edge upwards, so 0.5 to 1 anchors the label to
    // the upper half.
    band.anchorMin = {0, bottom};
    band.anchorMax = {1, top};
    return label;
}

engine::Image& WidgetFactory::Panel(engine::Transform& parent, const std::string& name,
                                    engine::Color colour, float cornerRadius,
                                    const std::optional<UiRect>& place) {
    auto& image = Node(parent, name, place).AddComponent<engine::Image>();
    image.SetSprite(FlatSprite(colour));
    image.SetCornerRadius(cornerRadius);
    return image;
}

engine::GameObject& WidgetFactory::ButtonFace(engine::Transform& parent, const std::string& name,
                                              const UiRect& place, engine::Color colour,
                                              const std::string& label, float fontSize) {
    engine::Image& face = Panel(parent, name, colour, 36, place);
    engine::GameObject& go = face.gameObject();
    go.AddComponent<engine::Button>();
    go.transform().SetLocalScale(0.0f);
    // The label lies over the whole face, so it is taken out of raycasts to leave touches to the
    // button beneath.
    Label(go.transform(), name + " Label", label, fontSize).SetRaycastTarget(false);
    return go;
}

engine::Dropdown& WidgetFactory::Dropdown(engine::Transform& parent, const std::string& name,
                                          const UiRect& place, engine::Color colour,
                                          float fontSize) {
    engine::Image& face = Panel(parent, name, colour, 24, place);
    auto& list = face.gameObject().AddComponent<engine::Dropdown>();
    engine::Text& caption = Label(face.transform(), name + " Caption", "", fontSize);
    caption.SetRaycastTarget(false);
    list.SetCaption(&caption);
    list.itemFontSize = fontSize;
    return list;
}

}  // namespace game
