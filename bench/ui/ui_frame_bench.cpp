// A busy UI frame: 3 canvases, 300 elements, a finger dragging across buttons and tapping.
#include <benchmark/benchmark.h>
#include <charconv>
#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/render_list.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_render.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_layout.hpp"
#include "engine/ui/text.hpp"
#include "support/frame_loop.hpp"

namespace {
// Every OnRender clears the list before the canvases are appended, so entries from earlier frames
// do not pile up in it.
struct Renderer : engine::WorldSystem {
    using WorldSystem::WorldSystem;
    engine::RenderList list;
    void OnRender() override {
        list.Clear();
        engine::AppendCanvases(world(), list);
    }
};
void BM_UiFrame(benchmark::State& state) {
    engine::World world;
    auto& input = world.Use<engine::InputSystem>();
    engine::Text* counter = nullptr;
    int clicks = 0;
    // 3 canvases with 50 buttons each, and one label per button, give the 300 elements.
    for (int c = 0; c < 3; ++c) {
        auto& canvas = world.CreateObject("canvas");
        canvas.AddComponent<engine::Canvas>().SetSortOrder(c);
        canvas.AddComponent<engine::CanvasGroup>().SetAlpha(0.9f);
        for (int i = 0; i < 50; ++i) {
            auto& b = world.CreateObject("button", &canvas.transform());
            auto& l = b.AddComponent<engine::RectLayout>();
            l.anchorMin = l.anchorMax = {0, 0};
            l.sizeDelta = {100, 100};
            // Ten buttons to a row, 108 apart, with rows 300 apart. Each canvas is shifted by 100,
            // so the rows of the three interleave: their first rows sit at 50, 150 and 250.
            l.SetAnchoredPosition({float(i % 10) * 108 + 50, float(i / 10) * 300 + 50 + c * 100});
            b.AddComponent<engine::Image>().SetSprite("button");
            // The callback captures locals by reference. By the time it runs, counter points at
            // the last label created, so a click on any button rewrites that one text.
            b.AddComponent<engine::Button>().onClick.Subscribe([&] {
                ++clicks;
                char buf[16];
                auto r = std::to_chars(buf, buf + 16, clicks);
                // to_chars writes no terminator, so the length comes from r.ptr.
                counter->SetText(std::string_view(buf, size_t(r.ptr - buf)));
            });
            auto& label = world.CreateObject("label", &b.transform());
            auto& t = label.AddComponent<engine::Text>();
            t.SetText("Play");
            counter = &t;
        }
    }
    auto& renderer = world.Use<Renderer>();
    std::uint64_t frame = 0;
    auto step = [&] {
        float x = float(frame % 120) * 9;
        // In each 30-frame cycle pointer 0 presses, moves for 14 frames and releases 135 units
        // further right; pointer 1 presses and releases within a single frame.
        switch (frame % 30) {
            case 0:
                input.PointerDown(0, {x, 100});
                break;
            case 15:
                input.PointerUp(0, {x, 100});
                break;
            case 20:
                input.PointerDown(1, {60, 100});
                input.PointerUp(1, {60, 100});
                break;
            default:
                input.PointerMove(0, {x, 100});
        }
        if (frame % 60 == 5)
            input.KeyDown(engine::Key::K);
        if (frame % 60 == 7)
            input.KeyUp(engine::Key::K);
        world.Tick(1.0 / 60.0);
        ++frame;
    };
    // 240 warm-up frames are two whole 120-frame sweeps, so measuring starts at the beginning of
    // the input pattern.
    for (int i = 0; i < 240; ++i)
        step();
    bench::RunFrames(state, step);
    benchmark::DoNotOptimize(renderer.list.uiCount);
    // A total that includes the warm-up's clicks, not a per-frame figure.
    state.counters["clicks"] = clicks;
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
