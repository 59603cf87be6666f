#pragma once
// A music loop rendered to mono PCM: every note of the sequence played by its instrument, with
// tails that run past the end wrapped to the start, so the loop repeats without a seam.
#include <cstddef>
#include <vector>

#include "engine/audio/sound_desc.hpp"

namespace engine::audio {

double StepSeconds(const MusicDesc& music);
std::size_t MusicFrames(const MusicDesc& music);
std::vector<float> RenderMusic(const MusicDesc& music);

}  // namespace engine::audio
