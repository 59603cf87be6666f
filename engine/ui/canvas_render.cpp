/*
 * Asks UiSystem for the elements, drops those that would not show, and fills a recycled draw item
 * for each of the rest before its graphic adds the details.
 */
#include "engine/ui/canvas_render.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/render/render_list.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

void AppendCanvases(World& world, RenderList& list) {
    auto* ui = world.TryGet<UiSystem>();
    if (!ui)
        return;  // no canvas was ever enabled
    const float screenHeight = static_cast<float>(world.screen().height());
    for (const UiElement& e : ui->CollectElements()) {
        Rect r = e.node.screenRect();
        Color color = e.graphic->color();
        color.a *= e.node.alpha;
        if (r.IsEmpty() || color.a <= 0)
            continue;
        UiDrawItem& item = list.AddUi();
        // Flips y: on a screen 1920 pixels high, a top edge at 300 becomes 1620.
        item.position = {r.min.x, screenHeight - r.max.y};
        item.size = r.size();
        item.color = color;
        // Entries are reused from earlier frames: reset what a graphic may leave unset.
        item.cornerRadius = 0;
        item.fillAmount = 1;
        item.fontSize = 0;
        item.align = TextAlign::Center;
        // The smaller axis keeps corners and text of an unevenly scaled element from outgrowing
        // it; fabs ignores mirroring.
        float pixelsPerUnit = std::min(std::fabs(e.node.scale.x), std::fabs(e.node.scale.y));
        e.graphic->Describe(item, pixelsPerUnit);
    }
}

}  // namespace engine
