#pragma once
// The root of a piece of screen UI: while enabled it draws its subtree and lets it take
// pointers. Canvases with no canvas above them are drawn in ascending sort order (equal orders in
// creation order), each over the ones before; a canvas inside another draws in place, in
// hierarchy order, and hides its subtree while disabled.
//
// Layout works in reference units of a portrait 1080×1920 screen. The canvas scales them to the
// real screen so that the whole reference area fits inside the screen's safe area; on a screen of
// another shape the longer side gets the extra room (anchors follow the real edges). A canvas
// that fits the safe area lays its children out inside it (clear of notches and home bars);
// otherwise its area is the whole screen (shades, and labels that follow the world).
#include <cstdint>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Screen;

class Canvas : public Behaviour {
  public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    Canvas() { AddKind(ComponentKind::Canvas); }

    // Screen pixels per reference unit.
    static float ScaleFactor(const Screen& screen);

    bool fitsSafeArea() const { return fitsSafeArea_; }
    void SetFitsSafeArea(bool value) { fitsSafeArea_ = value; }

    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    std::uint64_t creationSequence() const { return sequence_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    int sortOrder_ = 0;
    bool fitsSafeArea_ = false;
    std::uint64_t sequence_ = 0;
};

template <>
inline constexpr ComponentKind kComponentKindOf<Canvas> = ComponentKind::Canvas;

}  // namespace engine
