#pragma once
// A tower as the board feeds it: it keeps the power that released rows hand it and shows it on
// its label. Shooting, contact fights and breaking come with the combat towers.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/text.hpp"

namespace Game::Scripts::Gameplay {

class TowerView : public engine::Behaviour {
  public:
    static constexpr int kMaxPower = 99;

    struct Links {
        // The node that pulses when power arrives, and the power label.
        engine::Ref<engine::Transform> scaleModel;
        engine::Ref<engine::Text> powerText;
    };
    void Link(const Links& links) {
        _scaleModel = links.scaleModel;
        _powerText = links.powerText;
    }

    int TowerPower() const { return towerPower; }
    void SetTowerPower(int value) { towerPower = value; }

    // Adds power up to 99 (no lower bound), shows it and pulses the model.
    void AddedPower(int value);

  private:
    engine::Ref<engine::Transform> _scaleModel;
    engine::Ref<engine::Text> _powerText;
    int towerPower = 0;
};

}  // namespace Game::Scripts::Gameplay
