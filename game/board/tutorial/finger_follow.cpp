#include "game/board/tutorial/finger_follow.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_layout.hpp"

namespace Game::Scripts::Gameplay {

void FingerFollow::LateUpdate() {
    // While the game stands still (the settings panel open over it) the finger would point
    // through the panel's shade at a figure that cannot be taken.
    if (auto* image = gameObject().GetComponent<engine::Image>())
        image->SetEnabled(!world().time().held());
    const engine::Camera* camera = engine::Camera::main(world());
    auto* layout = gameObject().GetComponent<engine::RectLayout>();
    if (!camera || !layout || !_links.target)
        return;
    const engine::Vec3 screen = camera->WorldToScreenPoint(_links.target->position());
    layout->SetAnchoredPosition(layout->AnchoredPositionFor({screen.x, screen.y}));
}

}  // namespace Game::Scripts::Gameplay
