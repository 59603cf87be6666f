#pragma once
// The pop every button, title and badge of the game makes: up to 1.25, then to `settle`, `step`
// seconds each, with the tweening library's default ease.
#include <utility>

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween.hpp"

namespace game {

// Returns the first step; `onSecond(engine::Tween)` gets the second step as it begins (to keep
// its handle or chain after it). Nothing follows if the transform is gone by then.
template <class F>
engine::Tween PopScale(engine::Transform& transform, float settle, float step, F onSecond) {
    engine::Ref<engine::Transform> target = transform;
    return engine::tween::Scale(transform, 1.25f, step)
        .OnComplete([target, settle, step, onSecond = std::move(onSecond)] {
            if (engine::Transform* t = target.Get())
                onSecond(engine::tween::Scale(*t, settle, step));
        });
}

}  // namespace game
