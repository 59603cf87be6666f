/*
 * Adds power to a tower, shows the new total and swells the model to 1.5 times its size and back.
 */
#include "game/gameplay/tower/tower_view.hpp"

#include <string>

#include "engine/tween/tween.hpp"

namespace Game::Scripts::Gameplay {
namespace {
constexpr float kPulseScale = 1.5f;
constexpr float kPulseStep = 0.25f;
}  // namespace

void TowerView::AddedPower(int value) {
    // Summed in a wider type so that a large value cannot overflow before the cap: 95 + 10 gives
    // 99.
    long long sum = static_cast<long long>(towerPower) + value;
    towerPower = sum < kMaxPower ? static_cast<int>(sum) : kMaxPower;
    _powerText->SetText(std::to_string(towerPower));
    // The reference is captured instead of the tower, and checked later, as the model may be gone
    // when the first tween ends.
    engine::Ref<engine::Transform> model = _scaleModel;
    engine::tween::Scale(*_scaleModel, kPulseScale, kPulseStep).OnComplete([model] {
        if (engine::Transform* t = model.Get())
            engine::tween::Scale(*t, 1.0f, kPulseStep);
    });
}

}  // namespace Game::Scripts::Gameplay
