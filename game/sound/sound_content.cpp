/*
 * Turns the parsed sounds file into a sound library. SoundContent::Load walks the effects and the
 * music, ReadEffect and ReadMusic build one entry each, and both get their synthesiser layers from
 * ReadLayers. Music takes two stages: patterns are first split into tracks of tokens, then
 * AddNotes places those tracks on the loop's timeline in the order of the sequence. Checks report
 * through Fail on the node concerned, and the code after a Fail relies on it not returning.
 */
#include "game/sound/sound_content.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/music_render.hpp"
#include "engine/audio/synth.hpp"
#include "game/sound/sound_names.hpp"

namespace game {
namespace {

using engine::audio::EffectDesc;
using engine::audio::MusicDesc;
using engine::audio::MusicNote;
using engine::audio::SynthLayer;
using engine::audio::Waveform;

// These two bound the filter cutoffs as well as the pitch; fields marked offAtZero also accept 0,
// below the range.
constexpr float kLowestHz = 10;
constexpr float kHighestHz = 24000;
// The limits on layer length, loop length and steps are repeated as plain text in the Fail
// messages, so a change here needs the same change there.
constexpr double kLongestLayer = 10;  // seconds
constexpr double kLongestLoop = 60;
constexpr int kMostSteps = 4096;
constexpr int kMostPriority = 10;

// A number field of a layer: required, or optional with a default; `offAtZero`: 0 switches the
// feature off, any other value must be in range.
struct LayerField {
    const char* name;
    // A pointer to member, so that one loop in ReadLayer can fill all the number fields.
    float SynthLayer::*member;
    bool required;
    // Stored without a range check, which lets lowPass default to 0 (off) although its minimum is
    // 10.
    float fallback;
    float min, max;
    bool offAtZero;
};

// ReadLayer uses this table both to reject unknown keys and to fill the layer, so a row here is
// what makes a number field readable. The 0 fallback of frequencyEnd is provisional: ReadLayer
// replaces it with frequency.
constexpr LayerField kLayerFields[] = {
    {"duty", &SynthLayer::duty, false, 0.5f, 0.05f, 0.95f, false},
    {"frequency", &SynthLayer::frequency, true, 0, kLowestHz, kHighestHz, false},
    {"frequencyEnd", &SynthLayer::frequencyEnd, false, 0, kLowestHz, kHighestHz, false},
    {"delay", &SynthLayer::delay, false, 0, 0, 5, false},
    {"attack", &SynthLayer::attack, true, 0, 0, 5, false},
    {"hold", &SynthLayer::hold, true, 0, 0, 10, false},
    {"release", &SynthLayer::release, true, 0, 0, 10, false},
    {"peak", &SynthLayer::peak, false, 1, 0, 1, false},
    {"vibratoDepth", &SynthLayer::vibratoDepth, false, 0, 0, 12, false},
    {"vibratoRate", &SynthLayer::vibratoRate, false, 0, 0, 50, false},
    {"lowPass", &SynthLayer::lowPass, false, 0, kLowestHz, kHighestHz, true},
    {"lowPassEnd", &SynthLayer::lowPassEnd, false, 0, kLowestHz, kHighestHz, true},
    {"highPass", &SynthLayer::highPass, false, 0, kLowestHz, kHighestHz, true},
    {"resonance", &SynthLayer::resonance, false, 0.707f, 0.1f, 20, false},
};

// The position in this list is cast straight to Waveform, so the order must match that enum.
// ReadWave's message lists the names again.
constexpr const char* kWaveNames[] = {"sine", "square", "triangle", "saw", "noise"};

// A misspelt field would otherwise be ignored without a word.
void OnlyFields(const ContentNode& n, std::initializer_list<const char*> known) {
    // Fail is called on the child node, not on n, so that the complaint belongs to the misspelt
    // key.
    for (const std::string& key : n.Keys())
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; }))
            n[key].Fail("unknown field");
}

// Both ends of the range are allowed. With offAtZero, 0 passes too: lowPass takes 0, or 10 to
// 24000, while 5 fails.
float FloatIn(const ContentNode& n, float min, float max, bool offAtZero = false) {
    const float v = n.Float();
    if (offAtZero && v == 0)
        return v;
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // rejected as well.
    if (!(v >= min && v <= max)) {
        char text[96];
        std::snprintf(text, sizeof text, "expected %sa number from %g to %g",
                      offAtZero ? "0 (off) or " : "", min, max);
        n.Fail(text);
    }
    return v;
}

// The fallback is returned unchecked, so the caller must pass one that makes sense for the field.
float Optional(const ContentNode& n, const char* key, float fallback, float min, float max) {
    return n.Has(key) ? FloatIn(n[key], min, max) : fallback;
}

Waveform ReadWave(const ContentNode& n) {
    const std::string name = n.String();
    for (std::size_t i = 0; i < std::size(kWaveNames); ++i)
        if (name == kWaveNames[i])
            return static_cast<Waveform>(i);
    n.Fail("expected one of sine, square, triangle, saw, noise");
}

SynthLayer ReadLayer(const ContentNode& n) {
    for (const std::string& key : n.Keys())
        if (key != "wave" && std::none_of(std::begin(kLayerFields), std::end(kLayerFields),
                                          [&](const LayerField& f) { return key == f.name; }))
            n[key].Fail("unknown field");  // as OnlyFields does, against the table
    SynthLayer l;
    l.wave = ReadWave(n["wave"]);
    // A field is read when it is required or present; otherwise it takes its fallback.
    for (const LayerField& f : kLayerFields)
        l.*f.member = f.required || n.Has(f.name) ? FloatIn(n[f.name], f.min, f.max, f.offAtZero)
                                                  : f.fallback;
    // Without an end frequency the pitch stays level: a layer at 440 Hz gets 440 here, not the
    // table's 0.
    if (!n.Has("frequencyEnd"))
        l.frequencyEnd = l.frequency;
    // Only a positive lowPassEnd needs a starting cutoff; lowPass alone is accepted and leaves
    // lowPassEnd at 0.
    if (l.lowPassEnd > 0 && l.lowPass == 0)
        n["lowPassEnd"].Fail("needs lowPass to glide from");
    // Each of the three may be 0 by itself. The table already rules out negative values, so a
    // positive sum means at least one of them lasts.
    if (!(l.attack + l.hold + l.release > 0))
        n.Fail("attack, hold and release are all 0: the layer makes no sound");
    // The limits of the single fields are not enough: attack 5, hold 10 and release 10 are each
    // allowed but add up to 25 seconds.
    if (engine::audio::LayerSeconds(l) > kLongestLayer)
        n.Fail("lasts longer than 10 seconds in all");
    return l;
}

std::vector<SynthLayer> ReadLayers(const ContentNode& n) {
    // ReadMusic reads element 0 of the returned list, so an empty one must not get through here.
    const std::size_t count = n.ArraySize(1);
    std::vector<SynthLayer> layers;
    for (std::size_t i = 0; i < count; ++i)
        layers.push_back(ReadLayer(n[i]));
    return layers;
}

// Missing optional fields mean full volume, priority 0, 4 voices, no variation and no ducking.
EffectDesc ReadEffect(const std::string& name, const ContentNode& n) {
    // A field added to the result below must be named here too, or files that use it are rejected.
    OnlyFields(n, {"layers", "volume", "priority", "maxVoices", "pitchVariation", "volumeVariation",
                   "ducksMusic"});
    return EffectDesc{
        .name = name,
        .layers = ReadLayers(n["layers"]),
        .volume = Optional(n, "volume", 1, 0, 1),
        .priority = n.Has("priority") ? n["priority"].Int(0, kMostPriority) : 0,
        .maxVoices = n.Has("maxVoices") ? n["maxVoices"].Int(1, engine::audio::kEffectVoices) : 4,
        .pitchVariation = Optional(n, "pitchVariation", 0, 0, 12),
        .volumeVariation = Optional(n, "volumeVariation", 0, 0, 1),
        .ducksMusic = n.Has("ducksMusic") && n["ducksMusic"].Bool(),
    };
}

// "C4", "F#2", "Bb3": the note's frequency in Hz; 0 when the token is not a note.
double NoteFrequency(const std::string& token) {
    // Semitones above the C of the same octave. A and B come out highest because octave numbers
    // change at C, not at A.
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // The length is tested first because token[1] is read below without another check.
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'G')
        return 0;
    int semitone = kSemitone[token[0] - 'A'];
    std::size_t at = 1;
    if (token[at] == '#' || token[at] == 'b') {
        // A step across the octave border needs no special case: Cb4 gives -1, which ends up as
        // MIDI note 59, the same as B3.
        semitone += token[at] == '#' ? 1 : -1;
        ++at;
    }
    // Exactly one digit from 0 to 8 must end the token, so "C10" and "C4x" give 0. For "C#", `at`
    // is already 2, the token's length, and the first test stops before the digit is read.
    if (at + 1 != token.size() || token[at] < '0' || token[at] > '8')
        return 0;
    // MIDI numbering, in which A4 is 69 and tuned to 440 Hz. For C4 this is (4 + 1) * 12 + 0 = 60,
    // and 440 * 2^(-9/12) is about 261.63 Hz.
    const int midi = (token[at] - '0' + 1) * 12 + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

// One line of a pattern, a token per step: a note ("C4"), the instrument's own pitch ("X", or
// "x" softer), "-" to hold the note before one step longer, "." for silence.
std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> tokens;
    std::size_t at = 0;
    // Skips any run of blanks before a token. An empty or blank line yields no tokens, which
    // ReadMusic then rejects.
    while ((at = line.find_first_not_of(" \t\n", at)) != std::string::npos) {
        // After the last token there may be no blank; find_first_of then returns npos, the largest
        // size_t, and min turns it into the line's length.
        const std::size_t end = std::min(line.find_first_of(" \t\n", at), line.size());
        tokens.push_back(line.substr(at, end - at));
        at = end;
    }
    return tokens;
}

// One instrument's line of a pattern. `instrument` is an index into MusicDesc::instruments; `name`
// is kept to look up the line's node again when AddNotes needs it for messages.
struct Track {
    int instrument;
    std::string name;
    std::vector<std::string> steps;
};

// Appends one track's notes, with `firstStep` as the place of its first token in the whole loop.
// With firstStep 16, the line "C4 - . X" gives a note at step 16 lasting 2 steps and another at
// step 19 lasting 1.
void AddNotes(const ContentNode& line, const Track& track, int firstStep, float reference,
              std::vector<MusicNote>& notes) {
    std::size_t open = notes.size();  // the note a "-" holds; none yet
    for (std::size_t i = 0; i < track.steps.size(); ++i) {
        const std::string& t = track.steps[i];
        if (t == ".") {
            // An index equal to notes.size() means that no note is open, so a "-" straight after a
            // "." fails.
            open = notes.size();
            continue;
        }
        if (t == "-") {
            // `open` starts unset on each call, so a "-" at the start of a line cannot lengthen a
            // note from the pattern before.
            if (open == notes.size())
                line.Fail("step " + std::to_string(i + 1) + ": \"-\" holds nothing");
            ++notes[open].steps;
            continue;
        }
        MusicNote note{.instrument = track.instrument,
                       .step = firstStep + static_cast<int>(i),
                       .steps = 1,
                       .ratio = 1,
                       .velocity = 1};
        if (t == "x") {
            note.velocity = 0.6f;
        } else if (t != "X") {
            const double hz = NoteFrequency(t);
            if (hz == 0)
                line.Fail("step " + std::to_string(i + 1) + ": \"" + t +
                          "\" is not a note (C4, F#2, Bb3), X, x, - or .");
            // Pitch relative to the instrument's own: against a reference of 220 Hz, A4 gives 440
            // / 220 = 2. The reference cannot be 0, as a layer's frequency is at least 10.
            note.ratio = static_cast<float>(hz / reference);
        }
        // Taken before the push, this is the new note's index. An index stays valid when push_back
        // moves the vector's storage; a pointer would not.
        open = notes.size();
        notes.push_back(note);
    }
}

// Reads instruments, then patterns, then the sequence, because patterns refer to instruments by
// name and the sequence refers to patterns by name.
MusicDesc ReadMusic(const std::string& name, const ContentNode& n) {
    OnlyFields(n, {"tempo", "stepsPerBeat", "volume", "instruments", "patterns", "sequence"});
    MusicDesc music;
    music.name = name;
    music.tempo = FloatIn(n["tempo"], 20, 300);
    music.stepsPerBeat = n["stepsPerBeat"].Int(1, 16);
    music.volume = Optional(n, "volume", 1, 0, 1);
    const ContentNode instruments = n["instruments"];
    // The order of these names fixes the instrument indices: music.instruments gets one entry per
    // name in the same order, so a position found here is valid there.
    const std::vector<std::string> instrumentNames = instruments.Keys();
    for (const std::string& key : instrumentNames) {
        const ContentNode entry = instruments[key];
        OnlyFields(entry, {"layers"});
        music.instruments.push_back(ReadLayers(entry["layers"]));
    }
    if (music.instruments.empty())
        instruments.Fail("expected at least one instrument");
    // Patterns are read when the sequence first uses them; each is a set of equally long lines.
    const ContentNode patterns = n["patterns"];
    // Each pattern is split into tokens and checked for length here, whether or not the sequence
    // uses it. Whether its tokens are notes is decided in AddNotes, on each use.
    const std::vector<std::string> patternNames = patterns.Keys();
    std::vector<std::vector<Track>> patternTracks;
    for (const std::string& key : patternNames) {
        const ContentNode pattern = patterns[key];
        std::vector<Track> tracks;
        for (const std::string& instrument : pattern.Keys()) {
            const ContentNode line = pattern[instrument];
            auto it = std::find(instrumentNames.begin(), instrumentNames.end(), instrument);
            if (it == instrumentNames.end())
                line.Fail("no instrument of that name");
            tracks.push_back({static_cast<int>(it - instrumentNames.begin()), instrument,
                              Tokens(line.String())});
            if (tracks.back().steps.empty())
                line.Fail("expected at least one step");
            // The first line sets the length, since on the first pass front() and back() are the
            // same track.
            if (tracks.back().steps.size() != tracks.front().steps.size())
                line.Fail("has " + std::to_string(tracks.back().steps.size()) +
                          " steps; the pattern's other lines have " +
                          std::to_string(tracks.front().steps.size()));
        }
        // The sequence loop calls tracks.front(), so a pattern without lines must not get past
        // this point.
        if (tracks.empty())
            pattern.Fail("expected at least one instrument's line");
        // Stays parallel to patternNames: one entry for each name, at the same index.
        patternTracks.push_back(std::move(tracks));
    }
    const ContentNode sequence = n["sequence"];
    const std::size_t count = sequence.ArraySize(1);
    // The first step of the pattern being placed; after the loop, the total length.
    int step = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string key = sequence[i].String();
        auto it = std::find(patternNames.begin(), patternNames.end(), key);
        if (it == patternNames.end())
            sequence[i].Fail("no pattern of that name");
        const ContentNode pattern = patterns[key];
        const std::vector<Track>& tracks =
            patternTracks[static_cast<std::size_t>(it - patternNames.begin())];
        // The tracks of a pattern all start at the same step and sound together, so music.notes is
        // grouped by pattern and track, not sorted by step.
        for (const Track& track : tracks) {
            AddNotes(pattern[track.name], track, step,
                     music.instruments[static_cast<std::size_t>(track.instrument)][0].frequency,
                     music.notes);
        }
        // Any track would do, as they are equally long. Two patterns of 16 steps start at 0 and 16
        // and leave step at 32.
        step += static_cast<int>(tracks.front().steps.size());
        if (step > kMostSteps)
            sequence.Fail("more than 4096 steps in all");
    }
    music.totalSteps = step;
    if (engine::audio::StepSeconds(music) * step > kLongestLoop)
        sequence.Fail("the loop lasts longer than 60 seconds");
    return music;
}

}  // namespace

// Entries are read before names are compared with the game's, so an error inside an entry is
// reported ahead of a missing one.
SoundContent SoundContent::Load(const ContentNode& root) {
    OnlyFields(root, {"effects", "music"});
    SoundContent content;
    const ContentNode effects = root["effects"];
    for (const std::string& name : effects.Keys())
        content.library.effects.push_back(ReadEffect(name, effects[name]));
    const ContentNode music = root["music"];
    for (const std::string& name : music.Keys())
        content.library.music.push_back(ReadMusic(name, music[name]));
    // Only names the game uses and the file lacks are errors; further effects in the file are
    // loaded all the same.
    for (const char* name : sounds::kEffects)
        if (!effects.Has(name))
            effects.Fail(std::string("the game plays \"") + name + "\", which is missing");
    if (!music.Has(sounds::kMusic))
        music.Fail(std::string("the game plays \"") + sounds::kMusic + "\", which is missing");
    return content;
}

}  // namespace game
