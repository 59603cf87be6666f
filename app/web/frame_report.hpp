#pragma once
// What the page publishes about each frame for tests and diagnostics (window.__bb): the labels
// on screen, packed into one buffer the page splits, so a frame costs one call into JavaScript.
// The buffer keeps its capacity, so a steady frame allocates nothing.
#include <cstddef>
#include <string>

#include "engine/render/render_list.hpp"

namespace bb::web {

class FrameReport {
  public:
    // Separates labels in labels(); never part of a label the game shows.
    static constexpr char kSeparator = '\x1f';

    void Collect(const engine::RenderList& list);

    // Every label of the frame, in draw order, each followed by kSeparator.
    const std::string& labels() const { return labels_; }

  private:
    std::string labels_;
};

}  // namespace bb::web
