/*
 * Renders a piece of music into one buffer that can repeat without a seam. Tempo and step count
 * fix its length; each note is then added at its start, and whatever rings past the end wraps
 * round to the beginning.
 */
#include "engine/audio/music_render.hpp"

#include <algorithm>

#include "engine/audio/synth.hpp"

namespace engine::audio {

// At tempo 120 with 4 steps per beat a step lasts 60 / 480 = 0.125 s.
double StepSeconds(const MusicDesc& music) {
    return 60.0 / (static_cast<double>(music.tempo) * music.stepsPerBeat);
}

std::size_t MusicFrames(const MusicDesc& music) {
    return FramesFor(StepSeconds(music) * music.totalSteps);
}

std::vector<float> RenderMusic(const MusicDesc& music) {
    const std::size_t frames = MusicFrames(music);
    std::vector<float> loop(frames, 0.0f);
    if (frames == 0)
        return loop;
    const double step = StepSeconds(music);
    // A loop repeats the same notes many times: each distinct one is synthesised once.
    struct Rendered {
        int instrument, steps;
        float ratio, velocity;
        std::vector<float> pcm;
    };
    std::vector<Rendered> rendered;
    for (const MusicNote& note : music.notes) {
        if (note.instrument < 0 ||
            static_cast<std::size_t>(note.instrument) >= music.instruments.size())
            continue;
        auto it = std::find_if(rendered.begin(), rendered.end(), [&](const Rendered& r) {
            return r.instrument == note.instrument && r.steps == note.steps &&
                   r.ratio == note.ratio && r.velocity == note.velocity;
        });
        if (it == rendered.end()) {
            LayerPlay play;
            play.pitch = note.ratio;
            // Only the steps after the first add hold time: 3 steps of 0.125 s give 0.25 s extra.
            play.holdExtra = static_cast<float>(step * (note.steps - 1));
            play.level = note.velocity;
            play.seed = 0x2545f491u + static_cast<std::uint32_t>(note.instrument) * 7919u;
            rendered.push_back({note.instrument, note.steps, note.ratio, note.velocity,
                                RenderLayers(music.instruments[note.instrument], play)});
            // push_back may move the elements, so the iterator is taken afresh.
            it = rendered.end() - 1;
        }
        const std::vector<float>& pcm = it->pcm;
        // Rounded to the nearest sample; the modulo brings a start at or past the end back into
        // the loop.
        std::size_t at = static_cast<std::size_t>(note.step * step * kSampleRate + 0.5) % frames;
        for (float sample : pcm) {
            loop[at] += sample;
            if (++at == frames)
                at = 0;
        }
    }
    return loop;
}

}  // namespace engine::audio
