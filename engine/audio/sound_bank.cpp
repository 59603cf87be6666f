/*
 * Builds one list of sounds from the library's effects and music, and finds them by name and kind.
 * A sound's id is its index in that list, which does not change after construction. The
 * constructor works out lengths from the descriptions alone, and Render later fills in the
 * samples, so lookups work before anything is synthesised.
 */
#include "engine/audio/sound_bank.hpp"

#include <algorithm>

#include "engine/audio/music_render.hpp"
#include "engine/audio/synth.hpp"

namespace engine::audio {

SoundBank::SoundBank(SoundLibrary library) : library_(std::move(library)) {
    for (const EffectDesc& e : library_.effects)
        sounds_.push_back({.name = e.name,
                           .music = false,
                           .frames = LayersFrames(e.layers),
                           .volume = e.volume,
                           .priority = e.priority,
                           .maxVoices = std::max(1, e.maxVoices),
                           .pitchVariation = e.pitchVariation,
                           .volumeVariation = e.volumeVariation,
                           .ducksMusic = e.ducksMusic,
                           .pcm = {}});
    for (const MusicDesc& m : library_.music)
        sounds_.push_back({.name = m.name,
                           .music = true,
                           .frames = MusicFrames(m),
                           .volume = m.volume,
                           .priority = 0,
                           .maxVoices = 1,
                           .pitchVariation = 0,
                           .volumeVariation = 0,
                           .ducksMusic = false,
                           .pcm = {}});
    // A few dozen names, sorted once; inserting after equal names keeps the library's order.
    const auto byName = [this](SoundId a, SoundId b) { return sound(a).name < sound(b).name; };
    // The comparison reads names through sound(), so this index can only be built once the list is
    // filled.
    for (SoundId id = 0; id < size(); ++id)
        byName_.insert(std::upper_bound(byName_.begin(), byName_.end(), id, byName), id);
}

SoundId SoundBank::Lookup(std::string_view name, bool music) const {
    auto it =
        std::lower_bound(byName_.begin(), byName_.end(), name,
                         [this](SoundId id, std::string_view n) { return sound(id).name < n; });
    // An effect and a music loop may share a name, so the run of equal names is walked until the
    // kind matches; among duplicates of one kind, the first in the library wins.
    for (; it != byName_.end() && sound(*it).name == name; ++it)
        if (sound(*it).music == music)
            return *it;
    return kNoSound;
}

SoundId SoundBank::Find(std::string_view name) const {
    return Lookup(name, false);
}

SoundId SoundBank::FindMusic(std::string_view name) const {
    return Lookup(name, true);
}

void SoundBank::Render() {
    if (rendered_)
        return;
    const std::size_t effects = library_.effects.size();
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        Sound& s = sounds_[i];
        // Music follows the effects: with 3 effects, sound 4 is music[1].
        s.pcm = i < effects ? RenderLayers(library_.effects[i].layers)
                            : RenderMusic(library_.music[i - effects]);
        // From here on the length is that of the actual samples, replacing the one computed from
        // the description.
        s.frames = s.pcm.size();
    }
    rendered_ = true;
}

}  // namespace engine::audio
