// One frame's render list for a full board: ~700 renderers (cells, highlight quads, pieces,
// enemies, towers) under a tilted perspective camera, with a few effects looping, some
// renderers toggled and recoloured every frame the way gameplay does.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.hpp"
#include "engine/fx/particle_effect.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "support/frame_loop.hpp"

namespace {

using engine::WorldShape;

void BM_RenderList(benchmark::State& state) {
    engine::World world;
    auto& cameraObject = world.CreateObject("camera");
    cameraObject.transform().SetPosition({0, 14, -12});
    cameraObject.transform().SetRotation(engine::Quat::Euler(45, 0, 0));
    cameraObject.AddComponent<engine::Camera>();

    constexpr WorldShape kShapes[] = {WorldShape::Box, WorldShape::Quad, WorldShape::Sphere,
                                      WorldShape::Box};
    std::vector<engine::MeshRenderer*> renderers;
    for (int i = 0; i < 700; ++i) {
        auto& go = world.CreateObject("r");
        go.transform().SetPosition(
            {static_cast<float>(i % 25) * 0.8f - 10, 0, static_cast<float>(i / 25) * 0.8f});
        renderers.push_back(&go.AddComponent<engine::MeshRenderer>(
            kShapes[i % 4], engine::Vec3{0.7f, 0.7f, 0.7f}, engine::Color{0.3f, 0.6f, 0.9f}));
    }
    std::vector<engine::ParticleEffect*> effects;
    for (int i = 0; i < 8; ++i) {
        auto& effect = world.CreateObject("fx").AddComponent<engine::ParticleEffect>();
        effect.transform().SetPosition({static_cast<float>(i) - 4, 1, 5});
        effect.loop = true;
        effect.Play();
        effects.push_back(&effect);
    }
    const auto& list = world.Use<engine::RenderSystem>().list();

    int frame = 0;
    auto step = [&] {
        // Highlights come and go and colours change while dragging and fighting.
        engine::MeshRenderer* toggled = renderers[static_cast<std::size_t>(frame % 700)];
        toggled->gameObject().SetActive(!toggled->gameObject().activeSelf());
        renderers[static_cast<std::size_t>((frame * 7) % 700)]->material().SetColor(
            "_MainColor", {static_cast<float>(frame % 10) / 10.0f, 0.5f, 0.5f});
        world.Tick(1.0 / 60.0);
        ++frame;
    };
    for (int i = 0; i < 1400; ++i)
        step();  // warm-up: every renderer has been toggled both ways

    bench::RunFrames(state, step);
    state.counters["world_items"] = static_cast<double>(list.instances.size());
    benchmark::DoNotOptimize(list.instances.data());
}
BENCHMARK(BM_RenderList)->Unit(benchmark::kMicrosecond);

}  // namespace
