#pragma once
// Routes the engine's touches to the canvas UI and answers whether a pointer is over it.
//
// Each frame, in the input phase right after the input system (it is created after it), every
// touch is tested against the graphics of the enabled canvases, front-most first. A graphic can be
// hit when it is a raycast target, enabled, on an active object, and every canvas group above it
// blocks raycasts. A hit goes to the nearest object at or above the graphic that carries an
// enabled PointerHandler component (all such components of that object are told), provided the
// groups above the graphic are interactable; a non-interactable element still blocks the pointer.
//
// A touch gets enter and down when it begins on an element, exit and enter as it moves between
// elements, and up (on the element that took the press), click (when released over that same
// element; never on cancel) and exit when it ends.
//
// World picking must ask IsPointerOverUi first: a touch over a blocking element belongs to the UI
// and must not also act on the world behind it.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/world_system.hpp"
#include "engine/ui/canvas_walker.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

class Canvas;
class InputSystem;
class PointerHandler;
struct PointerEvent;
struct Touch;

class UiSystem : public WorldSystem {
  public:
    explicit UiSystem(World& world);

    // Whether the finger's touch of this frame is over an element that blocks raycasts.
    bool IsPointerOverUi(int fingerId) const;
    // The same for the primary pointer, pressed or hovering (see InputSystem::pointer()).
    bool IsPointerOverUi() const { return primaryOverUi_; }

    // The visible graphics of all enabled canvases now, back to front. Valid until the next call
    // or until any object changes.
    const std::vector<UiElement>& CollectElements();

    void OnInput() override;

  private:
    friend class Canvas;
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    struct Pointer {
        int fingerId = 0;
        Vec2 pressPosition;
        Ref<GameObject> pressed;
        Ref<GameObject> over;
        bool overUi = false;
    };
    enum class Notice { Enter, Exit, Down, Up, Click };

    void CollectTargets();
    const UiElement* Hit(Vec2 screenPoint);
    Ref<GameObject> HandlerFor(const UiElement* hit) const;
    void Route(const Touch& touch);
    Pointer& PointerFor(int fingerId);
    void Send(const Ref<GameObject>& target, Notice notice, const PointerEvent& event);

    InputSystem& input_;
    std::vector<ObjectId> canvases_;
    CanvasWalker walker_;
    std::vector<UiElement> elements_;
    std::vector<UiElement> targets_;  // what touches are tested against
    bool targetsStale_ = true;        // a handler ran since they were collected
    std::vector<Pointer> pointers_;
    bool primaryOverUi_ = false;
};

}  // namespace engine
