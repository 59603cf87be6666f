#pragma once
// What a front end draws in one frame: the world as mesh instances seen through the main
// camera's view, then the interface in draw order, in draw space (pixels with the origin at the
// top-left corner of the screen and y pointing down). The renderer owns depth, light, shadows
// and the order of transparent items. Rebuilt every frame into the same buffers, so it
// allocates nothing once warmed up.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/matrix4.hpp"
#include "engine/render/mesh_library.hpp"

namespace engine {

enum class WorldShape : std::uint8_t { Box, Sphere, Quad, Mesh, Compound };

namespace instance_flags {
inline constexpr std::uint8_t kCastsShadow = 1, kUnlit = 2, kTransparent = 4;
}

// One mesh placed in the world: scaled, then rotated, then moved.
struct MeshInstance {
    MeshId mesh = MeshLibrary::kCube;
    std::uint8_t flags = 0;  // instance_flags
    float depth = 0;         // distance along the camera's forward axis, for sorting
    // How many pixels one unit of the mesh's own space covers on screen: small and far shapes'
    // shadows take coarser meshes. Unknown, the mesh as it is.
    float pixelsPerUnit = std::numeric_limits<float>::infinity();
    Vec3 position;
    Vec3 scale{1, 1, 1};
    Quat rotation;
    Color color;
};

// The camera and light the world is drawn with.
struct WorldView {
    Matrix4 viewProjection;  // world space to clip space
    Vec3 cameraPosition;
    Vec3 cameraForward{0, 0, 1};
    bool orthographic = false;
    Vec3 lightDirection{0.3f, -1.0f, 0.6f};  // the way the light travels
    Color skyAmbient{0.55f, 0.57f, 0.62f, 1};
    Color groundAmbient{0.36f, 0.36f, 0.34f, 1};
    float groundHeight = 0;  // shadows fall on this plane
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
    const MeshLibrary* meshes = nullptr;  // set whenever there are instances
    WorldView view;
    std::vector<MeshInstance> instances;  // in the order the renderables drew them
    std::vector<UiDrawItem> ui;           // back to front
    std::size_t uiCount = 0;  // ui entries in use this frame (the rest are kept for reuse)

    void Clear() {
        instances.clear();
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
