#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

float Canvas::ScaleFactor(const Screen& screen) {
    return std::min(static_cast<float>(screen.width()) / kReferenceSize.x,
                    static_cast<float>(screen.height()) / kReferenceSize.y);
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
