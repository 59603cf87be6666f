/*
 * Flattens a render list into one float buffer and one byte buffer, starting both afresh on each
 * Encode. The header goes first, then the world records, then the interface records, whose strings
 * are appended to the byte buffer as they are met. Values are pushed in sequence with no field
 * index, so the order of the pushes must match the positions in frame_layout.
 */
#include "app/web/frame_encoder.hpp"

#include <algorithm>

namespace bb::web {

using namespace frame_layout;

void FrameEncoder::Encode(const engine::RenderList& list) {
    // The vector may hold more items than the frame uses; only the first uiCount count, and the
    // header must carry the same number as the records written.
    const std::size_t uiCount = std::min(list.uiCount, list.ui.size());
    numbers_.clear();
    strings_.clear();
    numbers_.reserve(kHeaderSize + list.world.size() * kWorldSize + uiCount * kUiRecordSize);
    numbers_.insert(numbers_.end(),
                    {static_cast<float>(list.screenWidth), static_cast<float>(list.screenHeight),
                     list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a,
                     static_cast<float>(list.world.size()), static_cast<float>(uiCount)});
    for (const engine::WorldDrawItem& item : list.world)
        AppendWorld(item);
    for (std::size_t i = 0; i < uiCount; ++i)
        AppendUi(list.ui[i]);
}

void FrameEncoder::AppendWorld(const engine::WorldDrawItem& item) {
    const std::size_t points = std::min<std::size_t>(item.pointCount, kMaxOutlinePoints);
    // Shade darkens only red, green and blue; alpha passes through unchanged.
    const float shade = std::clamp(item.shade, 0.0f, 1.0f);
    numbers_.insert(numbers_.end(),
                    {static_cast<float>(item.shape), item.color.r * shade, item.color.g * shade,
                     item.color.b * shade, item.color.a, static_cast<float>(points), item.center.x,
                     item.center.y, item.radius});
    // Unused points are written as zeros so that every world record is 9 + 2 * 8 = 25 floats and
    // the reader can step by a fixed size.
    for (std::size_t i = 0; i < kMaxOutlinePoints; ++i) {
        const engine::Vec2 p = i < points ? item.points[i] : engine::Vec2{};
        numbers_.push_back(p.x);
        numbers_.push_back(p.y);
    }
}

void FrameEncoder::AppendUi(const engine::UiDrawItem& item) {
    numbers_.insert(
        numbers_.end(),
        {static_cast<float>(item.shape), item.position.x, item.position.y, item.size.x, item.size.y,
         item.color.r, item.color.g, item.color.b, item.color.a, item.cornerRadius,
         std::clamp(item.fillAmount, 0.0f, 1.0f), item.fontSize, static_cast<float>(item.align)});
    // The 13 floats above plus an offset and length for each string make up the 17 of
    // kUiRecordSize.
    AppendString(item.sprite);
    AppendString(item.text);
}

void FrameEncoder::AppendString(const std::string& text) {
    // The offset is the size before appending. Sprite "ab" then text "xyz" at the start of the
    // buffer give 0, 2 and 2, 3.
    numbers_.push_back(static_cast<float>(strings_.size()));
    numbers_.push_back(static_cast<float>(text.size()));
    strings_ += text;
}

}  // namespace bb::web
