/*
 * Fades a flash colour on renderers through a fixed set of slots. Flash picks a slot and fills it,
 * Update ages the slots in use, and both call Show, which paints the colour or, at the end, clears
 * it and frees the slot. _active must change with every slot taken or freed, because Update does
 * nothing while it is zero.
 */
#include "game/combat/feedback/hit_flashes.hpp"

#include "engine/core/world.hpp"
#include "engine/tween/ease.hpp"

namespace game {

void HitFlashes::Flash(engine::MeshRenderer& renderer, engine::Color colour, float seconds) {
    // A slot with no seconds counts as free, so storing one would upset the count.
    if (seconds <= 0)
        return;
    Slot* same = nullptr;
    Slot* free = nullptr;
    Slot* oldest = nullptr;
    for (Slot& slot : _slots) {
        if (!InUse(slot))
            free = free ? free : &slot;
        else if (slot.renderer.Get() == &renderer)
            same = &slot;
        else if (!oldest || slot.elapsed > oldest->elapsed)
            oldest = &slot;
    }
    Slot& chosen = same ? *same : free ? *free : *oldest;
    // Taking over another renderer's slot leaves the count alone, but its flash must be cleared
    // here, as no slot will fade it any more.
    if (!InUse(chosen))
        ++_active;
    else if (engine::MeshRenderer* old = chosen.renderer.Get(); old && old != &renderer)
        old->material().SetColor(engine::Material::kFlashColor, engine::Color::Clear());
    chosen = {.renderer = renderer, .colour = colour, .seconds = seconds, .elapsed = 0};
    Show(chosen);
}

void HitFlashes::Update() {
    if (_active == 0)
        return;
    const float dt = world().time().deltaTime();
    for (Slot& slot : _slots) {
        if (!InUse(slot))
            continue;
        slot.elapsed += dt;
        Show(slot);
    }
}

void HitFlashes::Show(Slot& slot) {
    engine::MeshRenderer* renderer = slot.renderer.Get();
    const float t = slot.elapsed / slot.seconds;
    if (!renderer || t >= 1) {
        if (renderer)
            renderer->material().SetColor(engine::Material::kFlashColor, engine::Color::Clear());
        slot = {};
        --_active;
        return;
    }
    engine::Color colour = slot.colour;
    // What remains is (1 - t) squared: a quarter of the alpha at half time.
    colour.a *= 1 - engine::EvaluateEase(engine::Ease::OutQuad, t);
    renderer->material().SetColor(engine::Material::kFlashColor, colour);
}

}  // namespace game
