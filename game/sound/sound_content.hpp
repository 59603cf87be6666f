#pragma once
// content/sounds.json: every effect as synthesiser layers and every music loop as instruments,
// patterns and their sequence, checked entry by entry. The game's own sound names must all be
// there, so a call site can never ask for a sound the file lacks.
#include "engine/audio/sound_desc.hpp"
#include "game/content/content_file.hpp"

namespace game {

struct SoundContent {
    engine::audio::SoundLibrary library;

    // `root` is the whole sounds file.
    static SoundContent Load(const ContentNode& root);
};

}  // namespace game
