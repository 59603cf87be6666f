#pragma once
// The size of the screen (or window) in pixels, set by the front end. Screen space is in pixels
// with the origin at the bottom-left corner and y pointing up.
#include <algorithm>

namespace engine {

// How far in from each edge of the screen the parts a player can always see and touch begin
// (clear of a phone's notch, rounded corners and home bar), in screen pixels.
struct SafeInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SafeInsets&) const = default;
};

class Screen {
  public:
    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const { return height_ > 0 ? static_cast<float>(width_) / height_ : 1.0f; }
    void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
        SetSafeInsets(insets_);
    }

    const SafeInsets& safeInsets() const { return insets_; }
    // Each inset is kept within [0, the screen's size], and the two of an axis together leave at
    // least one pixel: a page's odd numbers never turn the safe area inside out.
    void SetSafeInsets(SafeInsets insets) {
        auto fit = [](float& low, float& high, int size) {
            const float room = static_cast<float>(size - 1);
            low = std::clamp(low == low ? low : 0.0f, 0.0f, room);  // NaN counts as 0
            high = std::clamp(high == high ? high : 0.0f, 0.0f, room - low);
        };
        fit(insets.left, insets.right, width_);
        fit(insets.bottom, insets.top, height_);
        insets_ = insets;
    }

  private:
    int width_ = 1080;
    int height_ = 1920;
    SafeInsets insets_;
};

}  // namespace engine
