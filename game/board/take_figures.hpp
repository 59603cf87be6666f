#pragma once
// Carries the held figure under the finger. One is made for the whole game and shared by every
// level's input handler.
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace Game::Scripts::Gameplay {

namespace Figures {
class FigureView;
}

class TakeFigures : public engine::Object {
  public:
    // Height at which a dragged figure floats over the field.
    static constexpr float kDragHeight = 5;

    void TakeFigure() { _isTakeItem = true; }
    void DropFigure() { _isTakeItem = false; }
    bool IsTakeItem() const { return _isTakeItem; }
    // Puts the held figure over the point (its height fixed), only while one is held.
    void MovedFigure(Figures::FigureView& currentFigure, engine::Vec3 mousePosition) const;

  private:
    bool _isTakeItem = false;
};

}  // namespace Game::Scripts::Gameplay
