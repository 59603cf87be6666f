#pragma once
// Packs one frame's render list into two flat buffers that the page's drawing code reads straight
// out of wasm memory, so a frame costs one call into JavaScript however many items it has.
//
// numbers (float32): a header, then one fixed-size record per world item, then one per interface
// item, in draw order. strings: the UTF-8 bytes of every sprite name and label back to back;
// records point into it by byte offset and length. Both buffers keep their capacity, so
// encoding allocates nothing once they have grown to the busiest frame seen.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/render_list.hpp"

namespace bb::web {

// Field positions, mirrored by app/web/canvas_library.js.
namespace frame_layout {
inline constexpr std::size_t kScreenWidth = 0, kScreenHeight = 1, kClearColor = 2,  // 4 floats
    kWorldCount = 6, kUiCount = 7, kHeaderSize = 8;

inline constexpr std::size_t kMaxOutlinePoints = 8;
// World record: shape, colour with its shade already applied (4), point count, circle centre (2),
// radius, outline points (x, y pairs).
inline constexpr std::size_t kWorldShape = 0, kWorldColor = 1, kWorldPointCount = 5,
                             kWorldCenter = 6, kWorldRadius = 8, kWorldPoints = 9,
                             kWorldSize = kWorldPoints + 2 * kMaxOutlinePoints;
// Interface record.
inline constexpr std::size_t kUiShape = 0, kUiPosition = 1, kUiSize = 3, kUiColor = 5,
                             kUiCornerRadius = 9, kUiFillAmount = 10, kUiFontSize = 11,
                             kUiAlign = 12, kUiSprite = 13, kUiText = 15,  // offset, length
    kUiRecordSize = 17;
}  // namespace frame_layout

class FrameEncoder {
  public:
    void Encode(const engine::RenderList& list);

    const std::vector<float>& numbers() const { return numbers_; }
    const std::string& strings() const { return strings_; }

  private:
    void AppendWorld(const engine::WorldDrawItem& item);
    void AppendUi(const engine::UiDrawItem& item);
    void AppendString(const std::string& text);

    std::vector<float> numbers_;
    std::string strings_;
};

}  // namespace bb::web
