#include "game/ui/world_label.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_layout.hpp"

namespace UI {

void WorldLabel::ShowText(bool value) {
    if (engine::Text* text = _links.text.Get())
        text->gameObject().SetActive(value);
}

void WorldLabel::OnEnable() {
    ShowText(true);
    LateUpdate();
}

void WorldLabel::OnDisable() {
    ShowText(false);
}

void WorldLabel::OnDestroy() {
    if (engine::Text* text = _links.text.Get())
        world().Destroy(text->gameObject());
}

void WorldLabel::LateUpdate() {
    engine::Text* text = _links.text.Get();
    const engine::Camera* camera = engine::Camera::main(world());
    if (!text || !camera)
        return;
    engine::Vec3 screen = camera->WorldToScreenPoint(transform().position() + _links.offset);
    float perUnit = engine::Canvas::ScaleFactor(world().screen());
    engine::Transform& label = text->transform();
    label.SetLocalPosition({screen.x / perUnit, screen.y / perUnit, 0});
    label.SetLocalScale(transform().lossyScale().x);
}

engine::Text& AttachWorldLabel(engine::GameObject& owner, engine::Transform& canvas,
                               engine::Vec3 offset, float fontSize, std::string_view text) {
    engine::GameObject& go = owner.world().CreateObject(owner.name() + " Label", &canvas);
    auto& layout = go.AddComponent<engine::RectLayout>();
    layout.anchorMin = layout.anchorMax = {0, 0};
    layout.sizeDelta = {fontSize * 3, fontSize * 1.5f};
    auto& label = go.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(engine::Color::White());
    go.SetActive(false);
    owner.AddComponent<WorldLabel>().Link({.text = label, .offset = offset});
    return label;
}

}  // namespace UI
