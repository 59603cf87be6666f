#include "engine/render/render_system.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/world_painter.hpp"
#include "engine/render/world_renderable.hpp"
#include "engine/ui/canvas_render.hpp"

namespace engine {

void RenderSystem::Add(WorldRenderable& renderable) {
    renderables_.push_back(&renderable);
}

void RenderSystem::Remove(WorldRenderable& renderable) {
    // Keeps the order of the rest: it decides which of two equally deep items is on top.
    auto it = std::find(renderables_.begin(), renderables_.end(), &renderable);
    if (it != renderables_.end())
        renderables_.erase(it);
}

void RenderSystem::OnRender() {
    const Screen& screen = world().screen();
    list_.Clear();
    list_.screenWidth = screen.width();
    list_.screenHeight = screen.height();
    if (!buildsList_)
        return;
    BuildWorld();
    AppendCanvases(world(), list_);
}

void RenderSystem::BuildWorld() {
    const Camera* camera = Camera::main(world());
    list_.clearColor = camera ? camera->backgroundColor : Color::Black();
    if (!camera)
        return;
    unsorted_.clear();
    WorldPainter painter(*camera, unsorted_);
    for (const WorldRenderable* r : renderables_)
        r->Draw(painter);

    order_.clear();
    for (std::size_t i = 0; i < unsorted_.size(); ++i)
        order_.push_back({unsorted_[i].depth, static_cast<std::uint32_t>(i)});
    // Far to near; ties keep drawing order. (std::stable_sort would allocate a buffer.)
    std::sort(order_.begin(), order_.end(), [](const SortKey& a, const SortKey& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.index < b.index;
    });
    for (const SortKey& key : order_)
        list_.world.push_back(unsorted_[key.index]);
}

}  // namespace engine
