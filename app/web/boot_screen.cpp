/*
 * Rebuilds a small render list from scratch on each render: a backdrop colour, a panel, two
 * centred labels and a sweeping bar. Positions and sizes are fractions of the current screen, so
 * the layout follows a resize on the next frame. The panel is added first because items are drawn
 * in list order and the rest lies on top of it.
 */
#include "app/web/boot_screen.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "game/app_info.hpp"

namespace bb::web {
namespace {

constexpr engine::Color kBackdrop{0.11f, 0.16f, 0.27f, 1};
constexpr engine::Color kPanel{0.18f, 0.26f, 0.42f, 1};
constexpr engine::Color kTitle{1, 0.86f, 0.35f, 1};
constexpr engine::Color kVersion{0.8f, 0.85f, 0.95f, 1};
constexpr float kBarSweepSeconds = 1.5f;

void AddText(engine::RenderList& list, const char* text, float top, float height, float width,
             engine::Color color) {
    engine::UiDrawItem& item = list.AddUi();
    item.shape = engine::UiShape::Text;
    item.position = {0, top};
    item.size = {width, height};
    item.color = color;
    item.text = text;
    // Smaller than the box, leaving room above and below the letters.
    item.fontSize = height * 0.8f;
    item.align = engine::TextAlign::Center;
}

}  // namespace

void BootScreen::OnRender() {
    engine::World& w = world();
    const float width = static_cast<float>(w.screen().width());
    const float height = static_cast<float>(w.screen().height());
    list_.Clear();
    list_.clearColor = kBackdrop;
    list_.screenWidth = w.screen().width();
    list_.screenHeight = w.screen().height();

    engine::UiDrawItem& panel = list_.AddUi();
    panel.shape = engine::UiShape::Rect;
    // Spans 0.36 to 0.60 of the height, enclosing the title (0.40 to 0.47), the version (0.48 to
    // 0.51) and the bar (from 0.55).
    panel.position = {width * 0.08f, height * 0.36f};
    panel.size = {width * 0.84f, height * 0.24f};
    panel.color = kPanel;
    panel.cornerRadius = width * 0.04f;

    AddText(list_, game::kGameTitle, height * 0.40f, height * 0.07f, width, kTitle);
    AddText(list_, game::kGameVersion, height * 0.48f, height * 0.03f, width, kVersion);

    // Runs from 0 to just under 1, then starts over: at 3.75 s the remainder is 0.75 s, so the bar
    // is half full.
    const float sweep =
        std::fmod(w.time().realtimeSinceStartup(), kBarSweepSeconds) / kBarSweepSeconds;
    engine::UiDrawItem& bar = list_.AddUi();
    bar.shape = engine::UiShape::Image;
    bar.position = {width * 0.2f, height * 0.55f};
    bar.size = {width * 0.6f, height * 0.012f};
    bar.color = kTitle;
    // Half the bar's height, which makes its ends round.
    bar.cornerRadius = height * 0.006f;
    bar.fillAmount = sweep;
}

}  // namespace bb::web
