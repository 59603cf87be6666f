/*
 * Keeps a canvas text over a 3D object by projecting the object's position plus an offset in
 * LateUpdate, skipping the write while the inputs recorded in _placed still match. The text lives
 * under the canvas and not under its owner, so enabling, disabling and destroying the component
 * have to be passed on to it by hand.
 */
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
    // Places the text as soon as it shows, so it does not wait at an old position for the next
    // LateUpdate.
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
    const engine::Camera::Projection projection = camera->ProjectionNow();
    const float perUnit = engine::Canvas::ScaleFactor(world().screen());
    engine::Transform& label = text->transform();
    // A label over a standing object (a tower, an enemy between turns) stays where it is.
    if (_placed.valid && _placed.camera == camera->Id() &&
        _placed.projection == camera->projectionVersion() && _placed.perUnit == perUnit &&
        transform().UnchangedSince(_placed.tick) && label.changedAt() <= _placed.tick)
        return;
    engine::Vec3 screen = projection.ToScreen(transform().position() + _links.offset);
    // Pixels become canvas units: x 600 at a scale factor of 2 is written as 300.
    label.SetLocalPosition({screen.x / perUnit, screen.y / perUnit, 0});
    label.SetLocalScale(transform().lossyScale().x);
    // The pose clock is read after the label has moved, so this method's own writes do not count
    // as a later change and force another placing.
    _placed = {true, engine::Transform::PoseClock(), camera->Id(), camera->projectionVersion(),
               perUnit};
}

engine::Text& AttachWorldLabel(engine::GameObject& owner, engine::Transform& canvas,
                               engine::Vec3 offset, float fontSize, std::string_view text) {
    engine::GameObject& go = owner.world().CreateObject(owner.name() + " Label", &canvas);
    auto& layout = go.AddComponent<engine::RectLayout>();
    layout.anchorMin = layout.anchorMax = {0, 0};
    // The box grows with the font: size 40 gives 120 by 60.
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
