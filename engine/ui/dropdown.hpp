#pragma once
// A drop-down list: shows the chosen option in its caption label and, when clicked, opens the
// list of options over everything else. Tapping an option chooses it; tapping anywhere else
// closes the list, and that tap reaches nothing behind it. Put it beside an Image that takes the
// hits; the caption is an optional Text (usually a child).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/event.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/text.hpp"

namespace engine {

class Dropdown : public Behaviour, public PointerHandler {
  public:
    // The open list is a canvas of its own at this sort order, in front of the game's canvases.
    static constexpr int kListSortOrder = 30000;

    // Raised with the new value whenever it changes by a choice or by SetValue.
    Event<int> onValueChanged;

    // Look of the open list; the font size is in reference units.
    Color listColor{0.12f, 0.12f, 0.12f, 0.95f};
    Color chosenColor{0.25f, 0.45f, 0.85f, 1};
    Color itemTextColor = Color::White();
    float itemFontSize = 40;

    const std::vector<std::string>& options() const { return options_; }
    void AddOption(std::string_view label);
    void AddOptions(const std::vector<std::string>& labels);
    // Removes every option; the value goes back to 0 without notice.
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when the value changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

    void SetCaption(Text* caption);

    bool IsExpanded() const { return list_.IsAlive(); }
    // Opens the list under the drop-down (above it when there is no room below).
    void Show();
    void Hide();
    // What a tap on an option of the open list does (-1: the tap missed the options).
    void Choose(int index);

    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;

  private:
    int Clamp(int value) const;
    void RefreshCaption();

    std::vector<std::string> options_;
    int value_ = 0;
    bool interactable_ = true;
    Ref<Text> caption_;
    Ref<GameObject> list_;
};

}  // namespace engine
