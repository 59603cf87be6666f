#pragma once
// A tap on the centre of a placed UI object: down in one frame, up in the next.
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/rect_layout.hpp"

namespace test {

// The centre of a placed UI object on the screen, in pixels (origin bottom-left).
inline engine::Vec2 Centre(engine::GameObject& target) {
    auto* layout = target.GetComponent<engine::RectLayout>();
    EXPECT_NE(layout, nullptr) << target.name() << " has no place on the screen";
    if (!layout)
        return {};
    engine::Rect r = layout->screenRect();
    return (r.min + r.max) * 0.5f;
}

inline void Tap(engine::World& world, engine::GameObject& target) {
    ASSERT_NE(target.GetComponent<engine::RectLayout>(), nullptr)
        << target.name() << " has no place on the screen";
    engine::Vec2 centre = Centre(target);
    auto& input = world.Use<engine::InputSystem>();
    input.PointerDown(0, centre);
    world.Tick(1.0 / 60.0);
    input.PointerUp(0, centre);
    world.Tick(1.0 / 60.0);
}

}  // namespace test
