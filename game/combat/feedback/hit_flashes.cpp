#include "game/combat/feedback/hit_flashes.hpp"

#include "engine/core/world.hpp"
#include "engine/tween/ease.hpp"

namespace game {

void HitFlashes::Flash(engine::MeshRenderer& renderer, engine::Color colour, float seconds) {
    Slot* same = nullptr;
    Slot* free = nullptr;
    Slot* oldest = &_slots.front();
    for (Slot& slot : _slots) {
        if (slot.renderer.Get() == &renderer)
            same = &slot;
        else if (!slot.renderer.Get())
            free = free ? free : &slot;
        else if (slot.elapsed > oldest->elapsed)
            oldest = &slot;
    }
    Slot& chosen = same ? *same : free ? *free : *oldest;
    if (engine::MeshRenderer* old = chosen.renderer.Get(); old && old != &renderer)
        old->material().SetColor(engine::Material::kFlashColor, engine::Color::Clear());
    chosen = {.renderer = renderer, .colour = colour, .seconds = seconds, .elapsed = 0};
    Show(chosen);
}

int HitFlashes::Active() const {
    int count = 0;
    for (const Slot& slot : _slots)
        count += slot.renderer.Get() ? 1 : 0;
    return count;
}

void HitFlashes::Update() {
    const float dt = world().time().deltaTime();
    for (Slot& slot : _slots) {
        if (!slot.renderer.Get())
            continue;
        slot.elapsed += dt;
        Show(slot);
    }
}

void HitFlashes::Show(Slot& slot) {
    engine::MeshRenderer& renderer = *slot.renderer;
    const float t = slot.seconds > 0 ? slot.elapsed / slot.seconds : 1.0f;
    if (t >= 1) {
        renderer.material().SetColor(engine::Material::kFlashColor, engine::Color::Clear());
        slot.renderer.Reset();
        return;
    }
    engine::Color colour = slot.colour;
    colour.a *= 1 - engine::EvaluateEase(engine::Ease::OutQuad, t);
    renderer.material().SetColor(engine::Material::kFlashColor, colour);
}

}  // namespace game
