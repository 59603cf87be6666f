#pragma once
// A tap on the centre of a placed UI object: down in one frame, up in the next.
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/rect_layout.hpp"

namespace test {

inline void Tap(engine::World& world, engine::GameObject& target) {
    auto* layout = target.GetComponent<engine::RectLayout>();
    ASSERT_NE(layout, nullptr) << target.name() << " has no place on the screen";
    engine::Rect r = layout->screenRect();
    engine::Vec2 centre = (r.min + r.max) * 0.5f;
    auto& input = world.Use<engine::InputSystem>();
    input.PointerDown(0, centre);
    world.Tick(1.0 / 60.0);
    input.PointerUp(0, centre);
    world.Tick(1.0 / 60.0);
}

}  // namespace test
