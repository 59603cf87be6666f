#pragma once
// Makes the windows' UI objects: placed on the 1080×1920 reference screen, labels, flat
// rounded panels and buttons.
#include <optional>
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/ui_content.hpp"

class MyButton;

namespace game {

// A flat colour as a sprite name ("#rrggbbaa"): images tint it like any sprite.
std::string FlatSprite(engine::Color colour);

class UiBuilder {
  public:
    UiBuilder(engine::World& world, const UiColours& colours) : world_(world), colours_(colours) {}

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
    MyButton& Button(engine::Transform& parent, const std::string& name, const UiRect& place,
                     engine::Color colour, const std::string& label, float fontSize);

  private:
    engine::World& world_;
    const UiColours& colours_;
};

}  // namespace game
