#include "game/dev/fps_counter_view.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/world.hpp"

void FpsCounterView::OnEnable() {
    _sampleStart = world().time().RealtimeExact();
    _frames = 0;
}

void FpsCounterView::Update() {
    ++_frames;
    const double now = world().time().RealtimeExact();
    if (now - _sampleStart < kSampleSeconds)
        return;
    // Formatted in place: the label's text keeps its buffer, so no frame allocates.
    char text[16];
    std::snprintf(text, sizeof text, "FPS %d",
                  static_cast<int>(std::lround(_frames / (now - _sampleStart))));
    _links.label->SetText(text);
    _sampleStart = now;
    _frames = 0;
}
