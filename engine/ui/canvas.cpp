/*
 * Registers the canvas with the world's UiSystem while it is enabled, and works out the screen
 * scale.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

float Canvas::ScaleFactor(const Screen& screen) {
    const SafeInsets& in = screen.safeInsets();
    // The smaller ratio wins: 1080×2400 pixels without insets give min(1, 1.25) = 1, leaving spare
    // height.
    return std::min((static_cast<float>(screen.width()) - in.left - in.right) / kReferenceSize.x,
                    (static_cast<float>(screen.height()) - in.top - in.bottom) / kReferenceSize.y);
}

void Canvas::Awake() {
    sequence_ = world().NextSequence();
}

void Canvas::OnEnable() {
    world().Use<UiSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (auto* ui = world().TryGet<UiSystem>())
        ui->RemoveCanvas(*this);
}

}  // namespace engine
