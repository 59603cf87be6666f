/*
 * Gathers the frame's text items into one string, passing over other shapes.
 */
#include "app/web/frame_report.hpp"

#include <algorithm>

namespace bb::web {

void FrameReport::Collect(const engine::RenderList& list) {
    labels_.clear();
    const std::size_t count = std::min(list.uiCount, list.ui.size());
    for (std::size_t i = 0; i < count; ++i) {
        const engine::UiDrawItem& item = list.ui[i];
        if (item.shape != engine::UiShape::Text)
            continue;
        // Separators inside a label are dropped so that it cannot split in two; an empty label
        // still contributes its own separator.
        for (char c : item.text)
            if (c != kSeparator)
                labels_ += c;
        labels_ += kSeparator;
    }
}

}  // namespace bb::web
