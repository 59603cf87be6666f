#pragma once
// Whether the page's drawing buffer is multisampled. Each sample is a pixel to fill: from 2
// device pixels per CSS pixel up, a phone's pixels are fine enough that four samples each
// smooth edges no one sees, and a 3x screen already has nine pixels for each CSS pixel to
// fill every frame. Below that (desktop screens), multisampling is worth its cost.
namespace bb::web {

inline constexpr double kFinePixelRatio = 2;

// `allowedByPage`: the page's address has not turned multisampling off. A ratio that is not a
// positive number counts as 1.
bool WantsMultisampling(double pixelRatio, bool allowedByPage);

}  // namespace bb::web
