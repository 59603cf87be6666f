#pragma once
// Every sound a game can play, by name: what the mixer needs to decide (length, priority,
// variation) is known at once from the descriptions; the samples are synthesised by Render(),
// once, when something is going to play them.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_desc.hpp"

namespace engine::audio {

using SoundId = int;
inline constexpr SoundId kNoSound = -1;

struct Sound {
    std::string name;
    bool music = false;  // music loops and plays on the music channel
    std::size_t frames = 0;
    float volume = 1;
    int priority = 0;
    int maxVoices = 1;
    float pitchVariation = 0;
    float volumeVariation = 0;
    bool ducksMusic = false;
    std::vector<float> pcm;  // mono, kSampleRate; empty until rendered
};

class SoundBank {
  public:
    SoundBank() = default;
    explicit SoundBank(SoundLibrary library);

    // kNoSound when there is none of that name (or of that kind).
    SoundId Find(std::string_view name) const;
    SoundId FindMusic(std::string_view name) const;
    const Sound& sound(SoundId id) const { return sounds_[static_cast<std::size_t>(id)]; }
    int size() const { return static_cast<int>(sounds_.size()); }

    // Synthesises every sound not yet rendered.
    void Render();
    bool rendered() const { return rendered_; }

  private:
    SoundId Lookup(std::string_view name, bool music) const;

    SoundLibrary library_;
    std::vector<Sound> sounds_;  // effects first, then music, in the library's order
    std::vector<SoundId> byName_;
    bool rendered_ = false;
};

}  // namespace engine::audio
