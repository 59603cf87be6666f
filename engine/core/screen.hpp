#pragma once
// The size of the screen (or window) in pixels, set by the front end. Screen space is in pixels
// with the origin at the bottom-left corner and y pointing up.

namespace engine {

class Screen {
  public:
    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const { return height_ > 0 ? static_cast<float>(width_) / height_ : 1.0f; }
    void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

  private:
    int width_ = 1080;
    int height_ = 1920;
};

}  // namespace engine
