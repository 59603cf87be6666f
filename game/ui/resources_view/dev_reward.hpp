#pragma once
// A developer's way to see the wallet at work: once the scene's wallet view has been up for a
// frame, `amount` money is added to the wallet (not saved), and flies in like any gain.
#include "engine/core/world.hpp"

namespace UI::ResourcesView {

class DevReward {
  public:
    explicit DevReward(int amount) : _amount(amount) {}
    // Call after every frame; does its work once.
    void AfterFrame(engine::World& world);

  private:
    int _amount;
    int _framesWithView = 0;
};

}  // namespace UI::ResourcesView
