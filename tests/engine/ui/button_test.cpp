/*
 * Taps a button in the middle and counts its clicks: one while it is usable, none while the button
 * is locked, disabled or inside a locked canvas group.
 */
#include "engine/ui/button.hpp"

#include "ui_fixture.hpp"

namespace {

class ButtonTest : public test::UiTest {
  protected:
    ButtonTest() {
        GameObject& go = MakeBox(canvas, "button", {0, 0}, {200, 100});
        go.AddComponent<engine::Image>();
        button = &go.AddComponent<engine::Button>();
        button->onClick.Subscribe([this] { ++clicks; });
    }
    using GameObject = engine::GameObject;
    // Initialised before the constructor's body runs, which needs it as the parent of the button.
    GameObject& canvas = MakeCanvas();
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, RaisesOnClickOnlyWhenItCanBeUsed) {
    Tap({100, 50});
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Tap({100, 50});
    button->SetInteractable(true);
    button->SetEnabled(false);
    Tap({100, 50});
    button->SetEnabled(true);
    // The group sits on the canvas, so the lock reaches the button from its parent.
    canvas.AddComponent<engine::CanvasGroup>().SetInteractable(false);
    Tap({100, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui().IsPointerOverUi()) << "a locked button still keeps the tap from the world";
}

}  // namespace
