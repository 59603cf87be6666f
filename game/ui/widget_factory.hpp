#pragma once
// Makes the windows' UI objects: placed on the 1080×1920 reference screen, labels, flat
// rounded panels and buttons.
#include <optional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/my_button.hpp"
#include "game/ui/ui_content.hpp"

namespace game {

// A flat colour as a sprite name ("#rrggbbaa"): images tint it like any sprite.
std::string FlatSprite(engine::Color colour);

// Pins an object placed at `place` in the top band to the screen's nearer top corner instead of
// the top edge's middle, so on a screen wider than the reference the band's buttons and counters
// stay at the corners (where a thumb and the eye look for them).
void PinToTopCorner(engine::GameObject& object, const UiRect& place);

// Puts a placed object at `place` measured from its parent's top-left corner, not the screen's,
// so the parts of a card stay on the card whatever the screen's shape.
void PlaceInParent(engine::GameObject& go, const UiRect& place);

class WidgetFactory {
  public:
    WidgetFactory(engine::World& world, const UiColours& colours)
        : world_(world), colours_(colours) {}

    // An object at `place` (or filling its parent when there is none).
    engine::GameObject& Node(engine::Transform& parent, const std::string& name,
                             const std::optional<UiRect>& place = std::nullopt);
    engine::Text& Label(engine::Transform& parent, const std::string& name, const std::string& text,
                        float fontSize, const std::optional<UiRect>& place = std::nullopt);
    // A label across a horizontal band of its parent, from `bottom` to `top` (fractions).
    engine::Text& BandLabel(engine::Transform& parent, const std::string& name,
                            const std::string& text, float fontSize, float bottom, float top);
    engine::Image& Panel(engine::Transform& parent, const std::string& name, engine::Color colour,
                         float cornerRadius, const std::optional<UiRect>& place = std::nullopt);
    // A button at `place` with a label filling it; starts popped out (scale 0).
    template <class T = MyButton>
    T& Button(engine::Transform& parent, const std::string& name, const UiRect& place,
              engine::Color colour, const std::string& label, float fontSize) {
        return ButtonFace(parent, name, place, colour, label, fontSize).AddComponent<T>();
    }
    // The same, shown (scale 1): for buttons inside a panel that fades as a whole.
    template <class T = MyButton>
    T& ShownButton(engine::Transform& parent, const std::string& name, const UiRect& place,
                   engine::Color colour, const std::string& label, float fontSize) {
        T& button = Button<T>(parent, name, place, colour, label, fontSize);
        button.transform().SetLocalScale(1.0f);
        return button;
    }
    // A drop-down list at `place` with its caption label.
    engine::Dropdown& Dropdown(engine::Transform& parent, const std::string& name,
                               const UiRect& place, engine::Color colour, float fontSize);

  private:
    // The face, the engine button and the label of a button, before its behaviour.
    engine::GameObject& ButtonFace(engine::Transform& parent, const std::string& name,
                                   const UiRect& place, engine::Color colour,
                                   const std::string& label, float fontSize);

    engine::World& world_;
    const UiColours& colours_;
};

}  // namespace game
