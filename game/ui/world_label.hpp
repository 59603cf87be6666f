#pragma once
// A screen label over a point of the 3D world: the text (kept on a screen canvas) follows its
// object as the camera sees it, grows and shrinks with the object's scale, and shows only while
// the object is active.
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

namespace UI {

class WorldLabel : public engine::Behaviour {
  public:
    struct Links {
        // A text on a canvas that fills the screen, anchored at its bottom-left corner.
        engine::Ref<engine::Text> text;
        // World offset from the object's origin to the label's centre.
        engine::Vec3 offset;
    };
    void Link(const Links& links) {
        _links = links;
        _placed = {};
    }
    const engine::Text& Text() const { return *_links.text; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    // What the label was last placed from: while none of it has changed (nor the label since),
    // placing it again would write the same values.
    struct Placed {
        bool valid = false;
        std::uint64_t tick = 0;  // the pose clock right after placing
        engine::ObjectId camera;
        std::uint64_t projection = 0;
        float perUnit = 0;
    };

    Links _links;
    Placed _placed;
    void ShowText(bool value);
};

// Gives `owner` a label made under `canvas` (a screen canvas), hidden until the owner shows.
engine::Text& AttachWorldLabel(engine::GameObject& owner, engine::Transform& canvas,
                               engine::Vec3 offset, float fontSize, std::string_view text);

}  // namespace UI
