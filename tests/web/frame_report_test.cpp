#include "app/web/frame_report.hpp"

#include <gtest/gtest.h>

namespace {

using engine::RenderList;

TEST(WebFrameReport, LabelsInDrawOrderSkippingPanelsAndEntriesNotInUse) {
    RenderList list;
    auto add = [&](engine::UiShape shape, const char* text) {
        engine::UiDrawItem& item = list.AddUi();
        item.shape = shape;
        item.text = text;
    };
    add(engine::UiShape::Text, "LEVEL 1");
    add(engine::UiShape::Rect, "");
    add(engine::UiShape::Text, "two\nlines");
    add(engine::UiShape::Text, "");
    add(engine::UiShape::Text, "gone");
    list.uiCount = 4;  // the last entry is kept for reuse, not drawn

    bb::web::FrameReport report;
    report.Collect(list);
    EXPECT_EQ(report.labels(), "LEVEL 1\x1ftwo\nlines\x1f\x1f");

    // The next frame starts afresh; a separator inside a label cannot split it.
    list.Clear();
    add(engine::UiShape::Text,
        "a\x1f"
        "b");
    report.Collect(list);
    EXPECT_EQ(report.labels(), "ab\x1f");
}

}  // namespace
