// A world label stands where the camera shows its object, whatever moved since the last frame:
// the object, the camera, the screen, or the label itself (an enemy's health label is lifted
// clear of a tower's).
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ui/world_label.hpp"

namespace {

constexpr double kLabelFrame = 1.0 / 60;
constexpr engine::Vec3 kLabelOffset{0, 1, 0};

// A camera, a canvas and one labelled object on a screen of 540 by 960. Everything a case may move
// is kept as a pointer to an object that the world owns.
struct LabelScene {
    engine::World world;
    engine::Camera* camera = nullptr;
    engine::GameObject* owner = nullptr;
    engine::Text* text = nullptr;

    LabelScene() {
        world.screen().SetSize(540, 960);
        engine::GameObject& eye = world.CreateObject("Camera");
        eye.transform().SetPosition({0, 5, -10});
        camera = &eye.AddComponent<engine::Camera>();
        engine::GameObject& canvas = world.CreateObject("Labels");
        canvas.AddComponent<engine::Canvas>();
        owner = &world.CreateObject("Tower");
        text = &UI::AttachWorldLabel(*owner, canvas.transform(), kLabelOffset, 40, "7");
        // Runs one frame before the test changes anything, so each case starts from a label that
        // has already been placed and has to be moved again.
        world.Tick(kLabelFrame);
    }
    // Where the label belongs now, in the canvas's units.
    engine::Vec3 Expected() {
        const engine::Vec3 at =
            camera->WorldToScreenPoint(owner->transform().position() + kLabelOffset);
        // The camera answers in pixels, while the label's local position is in canvas units. With
        // a factor of 2, for example, pixel 300 is unit 150.
        const float perUnit = engine::Canvas::ScaleFactor(world.screen());
        return {at.x / perUnit, at.y / perUnit, 0};
    }
};

}  // namespace

TEST(WorldLabel, FollowsWhateverMovedSinceTheLastFrame) {
    struct Case {
        const char* name;
        std::function<void(LabelScene&)> change;
    };
    const Case cases[] = {
        {"nothing", [](LabelScene&) {}},
        {"the object",
         [](LabelScene& w) {
             w.owner->transform().SetPosition({2, 0, 3});
         }},
        {"the camera",
         [](LabelScene& w) {
             w.camera->transform().SetPosition({1, 6, -9});
         }},
        {"the field of view", [](LabelScene& w) { w.camera->fieldOfView = 40; }},
        {"the screen", [](LabelScene& w) { w.world.screen().SetSize(1080, 1920); }},
        {"the label",
         [](LabelScene& w) {
             // Only the label is displaced here. The tick has to put it back, even though neither
             // the object nor the camera has moved.
             w.text->transform().SetLocalPosition({5, 900, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case keeps one change from carrying over into the next.
        LabelScene w;
        c.change(w);
        w.world.Tick(kLabelFrame);
        // The expected place is worked out after the change and the tick, so it uses the new
        // camera, screen and object position.
        const engine::Vec3 expected = w.Expected(), at = w.text->transform().localPosition();
        EXPECT_FLOAT_EQ(at.x, expected.x);
        EXPECT_FLOAT_EQ(at.y, expected.y);
    }
}
