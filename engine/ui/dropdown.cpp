/*
 * Keeps the options with a chosen index, and builds the open list afresh from ordinary UI objects
 * on each Show. A click on the drop-down toggles between Show and Hide. A tap on the open list
 * reaches a DropdownChoice, which calls Choose on its owner. list_ is the only record of whether
 * the list is open.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_layout.hpp"
#include "engine/ui/ui_node.hpp"

namespace engine {
namespace {

// One tap target of the open list: an option, or the backdrop that closes it.
class DropdownChoice : public Behaviour, public PointerHandler {
  public:
    DropdownChoice(Dropdown& owner, int index) : owner_(owner), index_(index) {}
    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (Dropdown* owner = owner_.Get())
            owner->Choose(index_);
    }

  private:
    // Held as a Ref so that a tap does nothing once the drop-down is gone.
    Ref<Dropdown> owner_;
    int index_;
};

// With both anchors and the pivot at the corner, the anchors span nothing, so position is the
// object's lower-left corner and size its full size.
RectLayout& PinBottomLeft(GameObject& object, Vec2 position, Vec2 size) {
    auto& layout = object.AddComponent<RectLayout>();
    layout.anchorMin = layout.anchorMax = layout.pivot = {0, 0};
    layout.sizeDelta = size;
    layout.SetAnchoredPosition(position);
    return layout;
}

}  // namespace

void Dropdown::AddOption(std::string_view label) {
    options_.emplace_back(label);
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& labels) {
    options_.insert(options_.end(), labels.begin(), labels.end());
    RefreshCaption();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshCaption();
}

int Dropdown::Clamp(int value) const {
    return options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int value) {
    // Clamping comes before the comparison: with 3 options and value 2, SetValue(9) raises
    // nothing.
    int clamped = Clamp(value);
    if (clamped == value_)
        return;
    value_ = clamped;
    RefreshCaption();
    onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamp(value);
    RefreshCaption();
}

void Dropdown::SetCaption(Text* caption) {
    caption_ = caption;
    RefreshCaption();
}

void Dropdown::RefreshCaption() {
    if (Text* caption = caption_.Get())
        caption->SetText(options_.empty()
                             ? std::string_view{}
                             : std::string_view{options_[static_cast<std::size_t>(value_)]});
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (!interactable_)
        return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnDisable() {
    Hide();
}

void Dropdown::Show() {
    UiNode node;
    if (IsExpanded() || options_.empty() || !FindNode(gameObject(), node))
        return;
    World& w = world();
    // The list's canvas covers the whole screen, so pixels divided by the scale are positions in
    // its own units.
    const float scale = Canvas::ScaleFactor(w.screen());
    const Rect box = node.screenRect();
    const float canvasHeight = static_cast<float>(w.screen().height()) / scale;
    const auto count = static_cast<float>(options_.size());
    // Rows shrink when needed so that all of them fit: 30 options on 1920 units get at most 64
    // each.
    const Vec2 itemSize{box.size().x / scale, std::min(box.size().y / scale, canvasHeight / count)};
    const float listHeight = itemSize.y * count;
    float bottom = box.min.y / scale - listHeight;  // below the drop-down
    // At scale 1, a box from y 100 to 180 with five options needs 400 units; below, the list would
    // start at -300, so it starts at 180 instead.
    if (bottom < 0)
        bottom = std::min(box.max.y / scale, canvasHeight - listHeight);  // above, or from the top

    GameObject& root = w.CreateObject("Dropdown List");
    root.AddComponent<Canvas>().SetSortOrder(kListSortOrder);
    GameObject& backdrop = w.CreateObject("Backdrop", &root.transform());
    // Fully transparent, so it is not drawn, yet it still takes hits. Without a RectLayout it
    // fills the screen, and as the earlier sibling it lies behind the options.
    backdrop.AddComponent<Image>().SetColor(Color::Clear());
    backdrop.AddComponent<DropdownChoice>(*this, -1);

    GameObject& panel = w.CreateObject("Options", &root.transform());
    PinBottomLeft(panel, {box.min.x / scale, bottom}, {itemSize.x, listHeight});
    panel.AddComponent<Image>().SetColor(listColor);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        int index = static_cast<int>(i);
        GameObject& item = w.CreateObject(options_[i], &panel.transform());
        // Rows run from the top down: of five 80-unit rows the first sits at 320 and the last at
        // 0.
        PinBottomLeft(item, {0, listHeight - itemSize.y * static_cast<float>(i + 1)}, itemSize);
        item.AddComponent<Image>().SetColor(index == value_ ? chosenColor : Color::Clear());
        item.AddComponent<DropdownChoice>(*this, index);
        GameObject& label = w.CreateObject("Label", &item.transform());
        auto& text = label.AddComponent<Text>();
        text.SetText(options_[i]);
        text.SetColor(itemTextColor);
        text.SetFontSize(itemFontSize);
    }
    list_ = &root;
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) {
        // Inactive at once so it takes no more taps; removed at the end of the frame.
        list->SetActive(false);
        world().Destroy(*list);
    }
    list_ = {};
}

void Dropdown::Choose(int index) {
    // Closing first means onValueChanged handlers find the list closed; the backdrop's -1 leaves
    // the value alone.
    Hide();
    if (index >= 0)
        SetValue(index);
}

}  // namespace engine
