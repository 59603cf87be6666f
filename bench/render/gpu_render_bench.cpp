// The GPU renderer on the combat at its peak (bench/support/combat_peak.hpp) with the ground,
// road and wall, and a heads-up display of rounded panels and labels over it, at a phone's
// 1080 x 1920 with 4x multisampling, in a windowless GL ES 3.0 context (Mesa's software
// rasteriser in CI). Counters: `submit_us`, the calling thread's CPU time to build the frame's
// instance and interface data and issue its GL calls (the GPU's own work is waited for outside
// it, as a swap would; `submit_wall_us` is the same on the wall clock, which on a shared machine
// also counts the time the thread waits for a core); `build_us`, the part of it spent in our own
// code building that data (the rest is the GL driver: Mesa's software one shades vertices and bins
// triangles on the calling thread); `draw_calls`; `triangles` handed to the driver;
// `allocs_per_frame`, heap allocations by our code inside it. The measured frames are one whole
// turn after the warm-up, so every run averages the same frames. Set BB_COMBAT_PEAK_PNG to a
// path to keep a picture of the busiest measured frame (the one with the most instances).
#include <benchmark/benchmark.h>

#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/gl/font_file.hpp"
#include "app/gl/gl_renderer.hpp"
#include "app/sdl/egl_offscreen.hpp"
#include "app/sdl/font_locator.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_layout.hpp"
#include "engine/ui/text.hpp"
#include "support/combat_peak.hpp"
#include "support/counting_allocator.hpp"
#include "support/cpu_clock.hpp"

namespace {

using bench::CombatPeak;

constexpr int kWidth = 1080, kHeight = 1920;

// Buttons, the balance, the level title and progress, as the game's screen has them.
void AddHud(engine::World& world) {
    auto& canvas = world.CreateObject("HUD");
    canvas.AddComponent<engine::Canvas>();
    auto place = [&](const char* name, engine::Vec2 at, engine::Vec2 size) -> engine::GameObject& {
        auto& go = world.CreateObject(name, &canvas.transform());
        auto& layout = go.AddComponent<engine::RectLayout>();
        layout.anchorMin = layout.anchorMax = layout.pivot = {0, 0};
        layout.sizeDelta = size;
        layout.SetAnchoredPosition(at);
        return go;
    };
    const char* labels[] = {"≡", "↻", "140", "LEFT: 18", "LEVEL 5", "6", "4", "99"};
    for (int i = 0; i < 8; ++i) {
        engine::Vec2 at{40.0f + 120.0f * static_cast<float>(i), 1700};
        auto& panel = place("panel", at, {110, 110}).AddComponent<engine::Image>();
        panel.SetColor({0.25f, 0.45f, 0.9f, 1});
        panel.SetCornerRadius(24);
        auto& text = place("label", at, {110, 110}).AddComponent<engine::Text>();
        text.SetText(labels[i]);
        text.SetFontSize(56);
    }
    auto& bar = place("progress", {100, 1500}, {880, 40}).AddComponent<engine::Image>();
    bar.SetColor({0.1f, 0.2f, 0.15f, 0.7f});
    bar.SetCornerRadius(20);
    bar.SetFillAmount(0.6f);
}

void SavePicture(const bb::sdl::EglOffscreen& target, const char* path) {
    std::vector<std::uint8_t> pixels;
    target.ReadRgba(pixels);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), target.width(), target.height(), 32,
                                           target.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface || IMG_SavePNG(surface, path) != 0)
        std::fprintf(stderr, "BM_RenderCombatPeak: cannot save %s: %s\n", path, SDL_GetError());
    SDL_FreeSurface(surface);
}

void BM_RenderCombatPeak(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    bb::sdl::EglOffscreen target;
    engine::FontFace font;
    engine::GlyphAtlas atlas(font);
    bb::gl::GlRenderer renderer(atlas);
    std::string error;
    const std::string fontPath = bb::sdl::FindFont("").found;
    if (!target.Open(kWidth, kHeight, 4, error) || !bb::gl::LoadFontFile(fontPath, font, error) ||
        !renderer.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    CombatPeak peak(true);
    peak.world().screen().SetSize(kWidth, kHeight);
    AddHud(peak.world());
    const engine::RenderList& list = peak.world().Use<engine::RenderSystem>().list();
    const bb::sdl::Viewport viewport{0, 0, kWidth, kHeight};
    auto draw = [&] {
        target.Bind();
        renderer.Draw(list, viewport, kWidth, kHeight);
    };
    for (int i = 0; i < CombatPeak::kWarmUpFrames; ++i) {
        peak.Frame();
        draw();
        glFinish();
    }

    // The same frame data built once more on its own: the part of submit_us that is ours alone.
    engine::TextLayout layout(font, atlas);
    engine::FrameBatch batch(&layout);
    using Clock = bench::ThreadCpuClock;
    Clock::duration submit{}, build{};
    std::chrono::steady_clock::duration submitWall{};
    std::uint64_t allocations = 0, frames = 0, drawCalls = 0, instances = 0, triangles = 0;
    const char* picture = std::getenv("BB_COMBAT_PEAK_PNG");
    std::size_t busiest = 0;
    for (auto _ : state) {
        peak.Frame();
        const std::uint64_t before = bench::AllocationCount();
        const auto start = Clock::now();
        const auto wallStart = std::chrono::steady_clock::now();
        draw();
        submitWall += std::chrono::steady_clock::now() - wallStart;
        submit += Clock::now() - start;
        allocations += bench::AllocationCount() - before;
        glFinish();  // the GPU's share, as a swap would wait for it
        if (picture && renderer.stats().instances > busiest) {
            busiest = renderer.stats().instances;
            SavePicture(target, picture);
        }
        const auto buildStart = Clock::now();
        batch.Build(list);
        build += Clock::now() - buildStart;
        drawCalls += renderer.stats().drawCalls;
        instances += renderer.stats().instances;
        triangles += renderer.stats().triangles;
        ++frames;
    }
    const double n = static_cast<double>(frames ? frames : 1);
    state.counters["submit_us"] = std::chrono::duration<double, std::micro>(submit).count() / n;
    state.counters["submit_wall_us"] =
        std::chrono::duration<double, std::micro>(submitWall).count() / n;
    state.counters["build_us"] = std::chrono::duration<double, std::micro>(build).count() / n;
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / n;
    state.counters["instances"] = static_cast<double>(instances) / n;
    state.counters["triangles"] = static_cast<double>(triangles) / n;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_RenderCombatPeak)->Unit(benchmark::kMillisecond)->Iterations(CombatPeak::kTurnFrames);

}  // namespace
