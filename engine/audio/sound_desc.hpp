#pragma once
// What a sound is made of, as a designer writes it: synthesiser layers for effects, and a
// sequenced loop of notes for music. Plain values; the game's content loader checks ranges.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::audio {

inline constexpr int kSampleRate = 48000;

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One voice of the synthesiser: an oscillator whose pitch glides from `frequency` to
// `frequencyEnd` over its sounding time, shaped by an attack / hold / release envelope and
// two optional filters. Noise redraws its value twice per period of `frequency`, so the
// frequency sets how bright the hiss is.
struct SynthLayer {
    Waveform wave = Waveform::Sine;
    float duty = 0.5f;  // square: share of the period spent high
    float frequency = 440;
    float frequencyEnd = 440;
    float delay = 0;  // seconds of silence before the layer starts
    float attack = 0.005f;
    float hold = 0.05f;
    float release = 0.1f;
    float peak = 1;            // envelope level at the end of the attack
    float vibratoDepth = 0;    // semitones
    float vibratoRate = 0;     // Hz
    float lowPass = 0;         // cutoff in Hz at the start; 0: no low-pass filter
    float lowPassEnd = 0;      // cutoff at the end; 0: as at the start
    float highPass = 0;        // cutoff in Hz; 0: no high-pass filter
    float resonance = 0.707f;  // filter Q
};

struct EffectDesc {
    std::string name;
    std::vector<SynthLayer> layers;
    float volume = 1;
    int priority = 0;           // a busy mixer drops the lowest first
    int maxVoices = 4;          // copies of this sound that may sound together
    float pitchVariation = 0;   // semitones either way, drawn per play
    float volumeVariation = 0;  // share of the volume taken off at most, drawn per play
    bool ducksMusic = false;    // the music dips while it plays
};

struct MusicNote {
    int instrument = 0;
    int step = 0;        // from the start of the loop
    int steps = 1;       // length in steps
    float ratio = 1;     // pitch against the instrument's own frequency
    float velocity = 1;  // level 0..1
};

struct MusicDesc {
    std::string name;
    float tempo = 120;  // beats per minute
    int stepsPerBeat = 4;
    int totalSteps = 16;  // the loop's length
    float volume = 1;
    std::vector<std::vector<SynthLayer>> instruments;  // each a set of layers
    std::vector<MusicNote> notes;
};

struct SoundLibrary {
    std::vector<EffectDesc> effects;
    std::vector<MusicDesc> music;
};

}  // namespace engine::audio
