/*
 * Hit-tests each touch against the collected targets, climbs from the hit graphic to a listening
 * handler, and sends it notices worked out from what that finger was over and had pressed before.
 * That memory lives in one pointer record per finger, kept between frames until the touch is gone.
 * A delivered notice marks the targets stale, so the next hit test collects them again.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine {
namespace {
constexpr std::size_t kReservedPointers = 10;

// A component that is not a Behaviour has no enabled state to ask about, so it counts as
// listening.
bool IsListening(const Component& component) {
    const auto* behaviour = ComponentCast<Behaviour>(&component);
    return !behaviour || behaviour->isActiveAndEnabled();
}

bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<const PointerHandler*>(c.get()) && IsListening(*c))
            return true;
    return false;
}
}  // namespace

UiSystem::UiSystem(World& world) : WorldSystem(world), input_(world.Use<InputSystem>()) {
    // Only a starting capacity; further fingers make the vector grow.
    pointers_.reserve(kReservedPointers);
}

void UiSystem::AddCanvas(Canvas& canvas) {
    canvases_.push_back(canvas.Id());
}

// Does nothing for a canvas that is not listed; the others keep their order.
void UiSystem::RemoveCanvas(Canvas& canvas) {
    auto it = std::find(canvases_.begin(), canvases_.end(), canvas.Id());
    if (it != canvases_.end())
        canvases_.erase(it);
}

const std::vector<UiElement>& UiSystem::CollectElements() {
    walker_.Collect(canvases_, elements_);
    return elements_;
}

void UiSystem::CollectTargets() {
    walker_.CollectTargets(canvases_, targets_);
    targetsStale_ = false;
}

// A finger without a record is not over the UI. A touch that ended this frame still has its record
// until the next OnInput, so its release can be asked about too.
bool UiSystem::IsPointerOverUi(int fingerId) const {
    for (const Pointer& p : pointers_)
        if (p.fingerId == fingerId)
            return p.overUi;
    return false;
}

void UiSystem::OnInput() {
    // A finger whose touch is gone (it ended last frame) has nothing more to say.
    std::erase_if(pointers_, [&](const Pointer& p) { return !input_.FindTouch(p.fingerId); });
    // Collected afresh each frame whatever the stale flag says, because that flag only tracks
    // changes made by handlers.
    CollectTargets();
    for (const Touch& touch : input_.touches())
        Route(touch);
    // Tested after routing, so it reflects what the handlers changed this frame.
    primaryOverUi_ = Hit(input_.pointer().position) != nullptr;
}

// The targets run back to front, so the reverse walk meets the front-most first. The result points
// into `targets_` and dies at the next collection, which is why Route turns it into a reference to
// the handler's object before it sends anything.
const UiElement* UiSystem::Hit(Vec2 screenPoint) {
    // Handlers may have moved, hidden or removed elements: look at the UI as it is now.
    if (targetsStale_)
        CollectTargets();
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
        if (it->node.screenRect().Contains(screenPoint))
            return &*it;
    return nullptr;
}

// An empty result does not mean a miss: a non-interactable hit also gives none, while Route still
// records the finger as over the UI. An object whose handlers are all disabled is passed over and
// the climb goes on.
Ref<GameObject> UiSystem::HandlerFor(const UiElement* hit) const {
    if (!hit || !hit->node.interactable)
        return {};
    for (const Transform* t = &hit->graphic->transform(); t; t = t->parent())
        if (HasHandler(t->gameObject()))
            return &t->gameObject();
    return {};
}

UiSystem::Pointer& UiSystem::PointerFor(int fingerId) {
    for (Pointer& p : pointers_)
        if (p.fingerId == fingerId)
            return p;
    pointers_.push_back({});
    pointers_.back().fingerId = fingerId;
    return pointers_.back();
}

void UiSystem::Route(const Touch& touch) {
    // Handlers cannot add pointers, so this reference stays valid through their calls.
    Pointer& p = PointerFor(touch.fingerId);
    if (touch.phase == TouchPhase::Began) {
        p.pressPosition = touch.position;
        p.pressed = {};
    }
    const UiElement* hit = Hit(touch.position);
    p.overUi = hit != nullptr;
    Ref<GameObject> target = HandlerFor(hit);
    PointerEvent event{touch.fingerId, touch.position, p.pressPosition, touch.deltaPosition};

    // `target` was found before any notice went out. Pressing A, sliding to B and releasing there
    // sends Up to A, no Click, and Exit to the object last entered. The check on `pressed.Get()`
    // keeps two empty references from matching, and drops the click if the Up handler removed the
    // object.
    if (touch.IsEnding()) {
        // The finger leaves the screen: no new enter, only the press's end and a last exit.
        Ref<GameObject> pressed = p.pressed, over = p.over;
        p.pressed = {};
        p.over = {};
        Send(pressed, Notice::Up, event);
        if (touch.phase == TouchPhase::Ended && pressed.Get() && pressed == target)
            Send(pressed, Notice::Click, event);
        Send(over, Notice::Exit, event);
        return;
    }
    // Compares handler objects, not graphics: moving between two graphics under one button sends
    // nothing. The old object hears Exit before the new one hears Enter.
    if (!(target == p.over)) {
        Ref<GameObject> left = p.over;
        p.over = target;
        Send(left, Notice::Exit, event);
        Send(target, Notice::Enter, event);
    }
    // Comes after the enter step, so a new touch gives Enter, then Down. A press that starts on no
    // handler stores an empty target and can never click.
    if (touch.phase == TouchPhase::Began) {
        p.pressed = target;
        Send(target, Notice::Down, event);
    }
}

// Tells the object's listening handlers in component order; an empty target ends the loop at once.
// `c` and `handler` may be dangling after the call, so each pass fetches them again.
void UiSystem::Send(const Ref<GameObject>& target, Notice notice, const PointerEvent& event) {
    // Index by index, re-checking the object: a handler may disable, add or remove components,
    // or remove the whole object.
    for (std::size_t i = 0;; ++i) {
        GameObject* object = target.Get();
        if (!object || i >= object->components().size())
            return;
        Component* c = object->components()[i].get();
        auto* handler = dynamic_cast<PointerHandler*>(c);
        if (!handler || !IsListening(*c))
            continue;
        targetsStale_ = true;
        switch (notice) {
            case Notice::Enter:
                handler->OnPointerEnter(event);
                break;
            case Notice::Exit:
                handler->OnPointerExit(event);
                break;
            case Notice::Down:
                handler->OnPointerDown(event);
                break;
            case Notice::Up:
                handler->OnPointerUp(event);
                break;
            case Notice::Click:
                handler->OnPointerClick(event);
                break;
        }
    }
}

}  // namespace engine
