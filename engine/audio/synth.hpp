#pragma once
// The synthesiser: turns layers into mono PCM at kSampleRate. Deterministic: the same layer and
// play values give the same samples on every platform that has IEEE floats.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/sound_desc.hpp"

namespace engine::audio {

// How one layer is played: music transposes notes, holds them longer and plays them softer.
struct LayerPlay {
    float pitch = 1;      // multiplies both ends of the glide
    float holdExtra = 0;  // seconds added to the hold
    float level = 1;
    std::uint32_t seed = 1;  // noise sequence
};

double LayerSeconds(const SynthLayer& layer, float holdExtra = 0);
// Whole frames that hold `seconds` of sound.
std::size_t FramesFor(double seconds);
std::size_t LayersFrames(const std::vector<SynthLayer>& layers, float holdExtra = 0);

// Adds the layer into out[0, frames); samples past `frames` are cut off.
void AddLayer(const SynthLayer& layer, const LayerPlay& play, float* out, std::size_t frames);

// Every layer of an effect mixed, each with its own noise sequence; as long as the longest.
std::vector<float> RenderLayers(const std::vector<SynthLayer>& layers, const LayerPlay& play = {});

}  // namespace engine::audio
