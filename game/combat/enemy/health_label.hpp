#pragma once
// Over each enemy: its health as a bar with the number above it, kept clear of the towers'
// labels. The number is the enemy's world label (it follows the enemy); the bar hangs under it
// and shows the health left of the health it was placed with. Once every world label has
// followed its object this frame, a label that would cover a tower's label is lifted just above
// it, so a tower's power and an enemy's health never overlap.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/rect_layout.hpp"
#include "engine/ui/ui_node.hpp"

namespace Game::Scripts::Gameplay {

class EnemyBase;

// The screen areas enemy labels keep out of: the towers' labels. On the labels' canvas.
class LabelKeepOut : public engine::Behaviour {
  public:
    // After the world labels (order 0) have followed their objects, before the health labels.
    static constexpr int kExecutionOrder = 50;

    void Add(engine::RectLayout& area);
    // How far up (screen pixels) `label` must move to cover none of the areas, as they stood
    // when this frame's late update placed them.
    float LiftFor(engine::Rect label) const;

    // Where this object (the canvas the enemy labels are made under) is on screen, as this
    // frame's late update found it; nullptr when it is on no canvas.
    const engine::UiNode* CanvasNode() const { return _onCanvas ? &_canvasNode : nullptr; }

    // Every enemy label asks about the same few areas and the same canvas each frame: their
    // places on screen are worked out once a frame, not once for each label.
    void LateUpdate() override;

  private:
    std::vector<engine::Ref<engine::RectLayout>> _areas;
    std::vector<engine::Rect> _shown;  // this frame's areas that are on screen
    engine::UiNode _canvasNode;
    bool _onCanvas = false;
};

class HealthLabel : public engine::Behaviour {
  public:
    // After the world labels (order 0) have followed their objects and the keep-out areas have
    // been placed (order 50).
    static constexpr int kExecutionOrder = 100;
    static constexpr float kGap = 4;  // screen pixels kept between a lifted label and the area

    struct Links {
        engine::Ref<EnemyBase> enemy;
        engine::Ref<engine::RectLayout> number;  // the world label's
        engine::Ref<engine::RectLayout> bar;     // a child of the number's object
        engine::Ref<engine::Image> fill;
        engine::Ref<LabelKeepOut> keepOut;  // on the object the number is made under
    };
    void Link(const Links& links) { _links = links; }

    // The number and the bar together, in screen pixels (origin bottom-left); empty while the
    // label is hidden.
    engine::Rect ScreenRect() const;

    void LateUpdate() override;

  private:
    Links _links;
};

// Gives the enemy on `owner` its health label under `canvas` (the world labels' canvas), kept out
// of `keepOut`'s areas (none without one); returns the number, which the enemy sets.
engine::Text& AttachHealthLabel(engine::GameObject& owner, EnemyBase& enemy,
                                engine::Transform& canvas, engine::Vec3 offset, float fontSize,
                                LabelKeepOut* keepOut);

}  // namespace Game::Scripts::Gameplay
