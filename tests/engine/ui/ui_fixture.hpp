/*
 * Base fixture for the UI tests. MakeCanvas() gives a root, MakeBox() and MakeTarget() hang
 * elements under it, and Tap() or input() supplies the pointer events. All probes made by
 * MakeTarget() write into the one journal, so a test can compare the order of notices across
 * several elements.
 */
#pragma once
// A world with a portrait screen, helpers that place UI elements in reference units, and a
// pointer handler that journals what it is told.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/rect_layout.hpp"
#include "engine/ui/ui_system.hpp"
#include "support/recorder.hpp"

namespace test {

class PointerProbe : public engine::Behaviour, public engine::PointerHandler {
  public:
    PointerProbe(Journal& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void OnPointerEnter(const engine::PointerEvent&) override { Note("Enter"); }
    void OnPointerExit(const engine::PointerEvent&) override { Note("Exit"); }
    void OnPointerDown(const engine::PointerEvent&) override { Note("Down"); }
    void OnPointerUp(const engine::PointerEvent&) override { Note("Up"); }
    void OnPointerClick(const engine::PointerEvent&) override { Note("Click"); }

  private:
    // A press on an element labelled "box" adds "box.Down".
    void Note(const char* what) { journal_.push_back(label_ + "." + what); }
    // Held by reference, so the list must still exist whenever a notice arrives.
    Journal& journal_;
    std::string label_;
};

class UiTest : public ::testing::Test {
  protected:
    // At the reference size one unit is one pixel, so a position on an unscaled canvas can serve
    // as a pointer position too; a test that changes the size has to convert.
    UiTest() { world.screen().SetSize(1080, 1920); }

    engine::GameObject& MakeCanvas(int sortOrder = 0, const char* name = "canvas") {
        engine::GameObject& go = world.CreateObject(name);
        go.AddComponent<engine::Canvas>().SetSortOrder(sortOrder);
        return go;
    }

    // An element whose bottom-left corner is pinned at `at` (reference units) in its parent.
    engine::GameObject& MakeBox(engine::GameObject& parent, const char* name, engine::Vec2 at,
                                engine::Vec2 size) {
        engine::GameObject& go = world.CreateObject(name, &parent.transform());
        auto& layout = go.AddComponent<engine::RectLayout>();
        // With both anchors on one point the box does not stretch with its parent, and sizeDelta
        // is its full size.
        layout.anchorMin = layout.anchorMax = layout.pivot = {0, 0};
        layout.sizeDelta = size;
        layout.SetAnchoredPosition(at);
        return go;
    }

    // A hittable box that journals its pointer notices under its name.
    engine::GameObject& MakeTarget(engine::GameObject& parent, const char* name, engine::Vec2 at,
                                   engine::Vec2 size) {
        engine::GameObject& go = MakeBox(parent, name, at, size);
        go.AddComponent<engine::Image>();
        // The object's name doubles as the journal label, so targets in one test need distinct
        // names to be told apart.
        go.AddComponent<PointerProbe>(journal, name);
        return go;
    }

    void Tick() { world.Tick(kFrame); }
    void Tap(engine::Vec2 at, int finger = 0) {
        // The tick after the press puts press and release in separate frames; the last tick runs a
        // frame on the release before the caller looks at the result.
        input().PointerDown(finger, at);
        Tick();
        input().PointerUp(finger, at);
        Tick();
    }

    engine::InputSystem& input() { return world.Use<engine::InputSystem>(); }
    engine::UiSystem& ui() { return world.Use<engine::UiSystem>(); }

    engine::World world;
    Journal journal;
};

}  // namespace test
