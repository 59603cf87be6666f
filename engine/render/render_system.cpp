/*
 * Rebuilds one reused render list in each render phase: clears it, records the screen size, adds
 * the 3D part, then the canvases. The 3D part goes through a painter that lives for that pass
 * alone and writes straight into the list's instances. Without a main camera the 3D part is only a
 * black clear color, and the canvases still follow.
 */
#include "engine/render/render_system.hpp"

#include <algorithm>

#include "engine/core/transform.hpp"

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
    list_.meshes = &world().Use<MeshLibrary>();
    WorldView& view = list_.view;
    view.viewProjection = camera->ViewProjection();
    view.cameraPosition = camera->transform().position();
    view.cameraForward = camera->transform().rotation() * Vec3::Forward();
    view.orthographic = camera->orthographic;
    WorldPainter painter(*camera, *list_.meshes, list_.instances);
    // Draw must not add or remove renderables: changing the vector would invalidate this loop's
    // iterators.
    for (const WorldRenderable* r : renderables_)
        r->Draw(painter);
}

}  // namespace engine
