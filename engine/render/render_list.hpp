#pragma once
// What a front end draws in one frame, in draw order, in draw space: pixels with the origin at
// the top-left corner of the screen and y pointing down. Rebuilt every frame into the same
// buffers, so it allocates nothing once warmed up.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class WorldShape : std::uint8_t { Box, Sphere, Quad, Mesh };

// One 3D shape as the camera sees it: its projected outline as a convex polygon (up to 8
// points; a sphere is a circle), already sorted far to near. A box comes as one item per face
// that turns towards the camera (together they cover its outline), each with its own shade and
// the box's depth, so it looks solid.
struct WorldDrawItem {
    WorldShape shape = WorldShape::Box;
    Color color;
    float depth = 0;  // distance along the camera's forward axis
    std::uint8_t pointCount = 0;
    Vec2 points[8];  // polygon outline in draw space
    Vec2 center;     // for circles: centre and radius in pixels
    float radius = 0;
    float shade = 1;  // simple lighting factor in [0, 1] to multiply the colour by
};

enum class UiShape : std::uint8_t { Rect, Image, Text };

enum class TextAlign : std::uint8_t { Left, Center, Right };

struct UiDrawItem {
    UiShape shape = UiShape::Rect;
    Vec2 position;           // top-left corner in draw space
    Vec2 size;               // pixels
    Color color;             // already multiplied by the canvas groups' alpha
    float cornerRadius = 0;  // pixels; rounded buttons
    float fillAmount = 1;    // images filled horizontally from the left
    std::string sprite;      // image: a sprite name, empty for a plain colour
    std::string text;        // text: the label
    float fontSize = 0;      // text: pixels
    TextAlign align = TextAlign::Center;
};

struct RenderList {
    Color clearColor{0, 0, 0, 1};
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<WorldDrawItem> world;  // far to near
    std::vector<UiDrawItem> ui;        // back to front
    std::size_t uiCount = 0;           // ui entries in use this frame (the rest are kept for reuse)

    void Clear() {
        world.clear();
        uiCount = 0;
    }
    // Reuses an entry (and its strings' capacity) from earlier frames where possible.
    UiDrawItem& AddUi() {
        if (uiCount == ui.size())
            ui.emplace_back();
        UiDrawItem& item = ui[uiCount++];
        item.sprite.clear();
        item.text.clear();
        return item;
    }
};

}  // namespace engine
