/*
 * Encodes render lists into one array of numbers and one string buffer, then reads them back
 * through the layout constants. The numbers hold a header, then the world records, then the
 * interface records, each record of a fixed size, so a field is found by adding its offset to the
 * record's start. Texts live in the string buffer and records refer to them by offset and length.
 * An encoder may be used for frame after frame, and each call replaces the content of the last.
 */
#include "app/web/frame_encoder.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace bb::web::frame_layout;
using engine::RenderList;
using engine::UiDrawItem;
using engine::WorldDrawItem;

// A string takes two neighbouring number fields, its offset in the buffer and then its length,
// both counted in bytes. They are stored as floats and so are cast back before use.
std::string_view StringAt(const bb::web::FrameEncoder& encoder, std::size_t offsetField) {
    const auto& n = encoder.numbers();
    return std::string_view(encoder.strings())
        .substr(static_cast<std::size_t>(n[offsetField]),
                static_cast<std::size_t>(n[offsetField + 1]));
}

// Returns the list's own entry so that a caller can set further fields on it. The text is passed
// as a pointer, and the tests use literals, which outlive the list.
UiDrawItem& AddText(RenderList& list, const char* text) {
    UiDrawItem& item = list.AddUi();
    item.shape = engine::UiShape::Text;
    item.text = text;
    return item;
}

TEST(WebFrameEncoder, HeaderThenWorldThenInterfaceRecords) {
    RenderList list;
    list.screenWidth = 1080;
    list.screenHeight = 1920;
    list.clearColor = {0.1f, 0.2f, 0.3f, 1};
    WorldDrawItem box;
    box.shape = engine::WorldShape::Box;
    box.color = {1, 0.5f, 0.25f, 0.75f};
    box.shade = 0.5f;  // applied to the colour, never to its alpha
    box.pointCount = 3;
    box.points[0] = {1, 2};
    box.points[1] = {3, 4};
    box.points[2] = {5, 6};
    box.points[3] = {99, 99};  // beyond the count: not part of the shape
    list.world.push_back(box);
    UiDrawItem& rect = list.AddUi();
    rect.shape = engine::UiShape::Image;
    rect.position = {10, 20};
    rect.size = {30, 40};
    rect.cornerRadius = 5;
    rect.fillAmount = 1.5f;  // more than full is full
    rect.sprite = "button";
    AddText(list, "Play").align = engine::TextAlign::Right;

    bb::web::FrameEncoder encoder;
    encoder.Encode(list);
    const auto& n = encoder.numbers();

    // One world record and two interface records. The size depends on the counts alone, not on how
    // many points or letters the items have.
    ASSERT_EQ(n.size(), kHeaderSize + kWorldSize + 2 * kUiRecordSize);
    EXPECT_EQ(n[kScreenWidth], 1080);
    EXPECT_EQ(n[kScreenHeight], 1920);
    EXPECT_FLOAT_EQ(n[kClearColor + 2], 0.3f);
    EXPECT_EQ(n[kWorldCount], 1);
    EXPECT_EQ(n[kUiCount], 2);

    const std::size_t w = kHeaderSize;
    EXPECT_EQ(n[w + kWorldShape], static_cast<float>(engine::WorldShape::Box));
    // The shade of 0.5 halves the colour: red 1 becomes 0.5 and blue 0.25 becomes 0.125, while
    // alpha stays at 0.75.
    EXPECT_FLOAT_EQ(n[w + kWorldColor + 0], 0.5f);
    EXPECT_FLOAT_EQ(n[w + kWorldColor + 2], 0.125f);
    EXPECT_FLOAT_EQ(n[w + kWorldColor + 3], 0.75f);
    EXPECT_EQ(n[w + kWorldPointCount], 3);
    // Points are stored as x, y pairs, so offset 4 is the x of the third point. Offset 6 is the x
    // of the fourth, which lies beyond the count and must be 0, not the 99 set above.
    EXPECT_EQ(n[w + kWorldPoints + 4], 5);
    EXPECT_EQ(n[w + kWorldPoints + 6], 0);

    const std::size_t image = kHeaderSize + kWorldSize;
    EXPECT_EQ(n[image + kUiShape], static_cast<float>(engine::UiShape::Image));
    EXPECT_EQ(n[image + kUiPosition + 1], 20);
    EXPECT_EQ(n[image + kUiSize], 30);
    EXPECT_EQ(n[image + kUiCornerRadius], 5);
    EXPECT_EQ(n[image + kUiFillAmount], 1);
    EXPECT_EQ(StringAt(encoder, image + kUiSprite), "button");
    // An item without text still has its text fields, and they give a length of zero.
    EXPECT_EQ(StringAt(encoder, image + kUiText), "");

    const std::size_t text = image + kUiRecordSize;
    EXPECT_EQ(n[text + kUiAlign], static_cast<float>(engine::TextAlign::Right));
    EXPECT_EQ(StringAt(encoder, text + kUiText), "Play");
}

TEST(WebFrameEncoder, LabelsKeepTheirUtf8BytesAndOnlyThisFramesItemsAreSent) {
    RenderList list;
    AddText(list, "Niveau réussi ✓");
    AddText(list, "");
    AddText(list, "stale");
    bb::web::FrameEncoder encoder;
    encoder.Encode(list);

    // Next frame the list reuses its entries but has fewer of them.
    list.Clear();
    AddText(list, "Level 2");
    AddText(list, "Ünïcode ok");
    encoder.Encode(list);

    const auto& n = encoder.numbers();
    ASSERT_EQ(n[kUiCount], 2);
    ASSERT_EQ(n.size(), kHeaderSize + 2 * kUiRecordSize);
    EXPECT_EQ(StringAt(encoder, kHeaderSize + kUiText), "Level 2");
    EXPECT_EQ(StringAt(encoder, kHeaderSize + kUiRecordSize + kUiText), "Ünïcode ok");
    // The whole buffer is compared, so neither "stale" nor any separator may remain. "Level 2"
    // takes bytes 0 to 6, and the second label starts at 7 with 12 bytes, as two of its letters
    // take two bytes each.
    EXPECT_EQ(encoder.strings(), "Level 2Ünïcode ok");
}

TEST(WebFrameEncoder, OutlinesLongerThanTheRecordHoldAreCut) {
    RenderList list;
    WorldDrawItem mesh;
    mesh.shape = engine::WorldShape::Mesh;
    // More points than a record can hold. The count has to be cut along with them, or a reader
    // would run past the end of the record.
    mesh.pointCount = 200;
    list.world.push_back(mesh);
    bb::web::FrameEncoder encoder;
    encoder.Encode(list);
    EXPECT_EQ(encoder.numbers()[kHeaderSize + kWorldPointCount], kMaxOutlinePoints);
    EXPECT_EQ(encoder.numbers().size(), kHeaderSize + kWorldSize);
}

TEST(WebFrameEncoder, SteadyFramesReuseTheBuffers) {
    RenderList list;
    for (int i = 0; i < 50; ++i) {
        list.world.emplace_back();
        AddText(list, "a label long enough to live on the heap");
    }
    bb::web::FrameEncoder encoder;
    encoder.Encode(list);
    // The first encoding may allocate. From then on the same addresses show that frames of the
    // same size cause no new allocation of either buffer.
    const float* numbers = encoder.numbers().data();
    const char* strings = encoder.strings().data();
    for (int frame = 0; frame < 3; ++frame) {
        encoder.Encode(list);
        EXPECT_EQ(encoder.numbers().data(), numbers);
        EXPECT_EQ(encoder.strings().data(), strings);
    }
}

}  // namespace
