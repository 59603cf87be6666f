#pragma once
// The tutorial section of the layout file: how the lesson's finger looks. Where it taps and
// slides to follows from the board: the two lesson figures' spawn spots and their target cells.
#include "engine/core/math.hpp"
#include "game/content/content_file.hpp"

namespace game {

struct TutorialContent {
    float fingerSize;  // reference pixels across
    engine::Color fingerColor;
    float fingerLift;  // world units above the figure and the cell tops where the finger points

    static TutorialContent Load(const ContentNode& tutorial);
};

}  // namespace game
