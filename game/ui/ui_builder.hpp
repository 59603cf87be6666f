#pragma once
// Builds the windows' UI objects from the layout: places on the 1080×1920 reference screen,
// labels, flat rounded panels and buttons.
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/content/game_content.hpp"

class MyButton;

namespace game {

// A flat colour as a sprite name ("#rrggbbaa"): images tint it like any sprite.
std::string FlatSprite(engine::Color colour);

class UiBuilder {
  public:
    UiBuilder(engine::World& world, const Layout& layout) : world_(world), layout_(layout) {}

    // An object placed at a named place of the layout (or filling its parent when place is empty).
    engine::GameObject& Node(engine::Transform& parent, const std::string& name,
                             const std::string& place = "");
    engine::Text& Label(engine::Transform& parent, const std::string& name, const std::string& text,
                        float fontSize, const std::string& place = "");
    // A label across a horizontal band of its parent, from `bottom` to `top` (fractions).
    engine::Text& BandLabel(engine::Transform& parent, const std::string& name,
                            const std::string& text, float fontSize, float bottom, float top);
    engine::Image& Panel(engine::Transform& parent, const std::string& name,
                         const std::string& colour, float cornerRadius,
                         const std::string& place = "");
    // A button at `place` with a label filling it; starts popped out (scale 0).
    MyButton& Button(engine::Transform& parent, const std::string& name, const std::string& place,
                     const std::string& colour, const std::string& label, float fontSize);

    const Layout& layout() const { return layout_; }

  private:
    engine::World& world_;
    const Layout& layout_;
};

}  // namespace game
