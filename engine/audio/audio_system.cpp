/*
 * Turns requests for effects and music into voice slots, gains and fades, and passes the changes
 * on to a backend if one is installed. Play fills an effect slot at once, while music calls mostly
 * set a target and a rate that OnRender then follows frame by frame. The same OnRender advances
 * clock_, which decides when an effect slot becomes free again, so both depend on it running.
 * Slots hold ids into bank_, and for the backend the music slots are numbered after the effect
 * slots.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine::audio {
namespace {

// Ducking that has come this close to the full level is over.
constexpr float kDuckSettled = 1e-3f;

// NaN and both infinities give 0, so even positive infinity means silence rather than full volume.
float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

// Exponential approach with time constant tau, independent of the frame rate.
float Approach(float value, float target, float seconds, float tau) {
    constexpr float kLog2E = 1.44269504f;
    // The same as e^(-seconds / tau): after one tau about 37% of the distance is left, so going
    // from 1 towards 0.4 it stands near 0.62.
    return target + (value - target) * std::exp2(-seconds / tau * kLog2E);
}

}  // namespace

AudioSystem::AudioSystem(World& world) : WorldSystem(world), bank_(std::make_unique<SoundBank>()) {
    unknownNames_.reserve(4);
}

AudioSystem::~AudioSystem() = default;

// Slots and wantedMusic_ are emptied because their ids belong to the old bank and could name
// another sound, or none, in the new one.
void AudioSystem::Load(SoundLibrary library) {
    auto next = std::make_unique<SoundBank>(std::move(library));
    for (Voice& v : voices_)
        v = Voice{};
    for (MusicVoice& m : musicVoices_)
        m = MusicVoice{};
    wantedMusic_ = kNoSound;
    if (backend_) {
        next->Render();
        // The backend lets go of the old samples before they are freed.
        backend_->LoadBank(*next);
    }
    bank_ = std::move(next);
}

void AudioSystem::SetBackend(AudioBackend* backend) {
    backend_ = backend;
    if (!backend_)
        return;
    bank_->Render();
    backend_->LoadBank(*bank_);
    // A backend installed midway has not seen earlier SetPaused calls, so it is given the current
    // state before any voice starts.
    backend_->SetPaused(paused_);
    // Effects are short and let go; the music carries on where a player would expect it.
    for (int i = 0; i < kMusicVoices; ++i) {
        MusicVoice& m = musicVoices_[static_cast<std::size_t>(i)];
        if (m.sound != kNoSound) {
            backend_->Start(kEffectVoices + i, m.sound, 1, MusicGain(m), true);
            // Records what Start was given, so the next SendMusicGains does not send the same gain
            // again.
            m.sent = MusicGain(m);
        }
    }
}

bool AudioSystem::Play(std::string_view name, const PlayOptions& options) {
    const SoundId id = bank_->Find(name);
    if (id == kNoSound) {
        // Remembering the name keeps a call repeated every frame from filling the log; only the
        // first miss adds a string here.
        if (std::find(unknownNames_.begin(), unknownNames_.end(), name) == unknownNames_.end()) {
            unknownNames_.emplace_back(name);
            Log::Warning("audio: no sound named \"" + std::string(name) + "\"");
        }
        return false;
    }
    return Play(id, options);
}

// Returns the slot to use, or -1 if the sound must be dropped. At its own limit a sound replaces
// its oldest copy even when other slots are free: with maxVoices 2 and copies in slots 3 and 7, a
// third takes whichever started first. A limit of 0 with no copy sounding gives -1.
int AudioSystem::PickVoice(const Sound& sound, SoundId id) {
    int free = -1, oldestSame = -1, sameCount = 0, weakest = -1;
    for (int i = 0; i < kEffectVoices; ++i) {
        const Voice& v = voices_[static_cast<std::size_t>(i)];
        if (v.sound == kNoSound) {
            if (free < 0)
                free = i;
            continue;
        }
        if (v.sound == id) {
            ++sameCount;
            if (oldestSame < 0 || v.order < voices_[static_cast<std::size_t>(oldestSame)].order)
                oldestSame = i;
        }
        const Voice* w = weakest < 0 ? nullptr : &voices_[static_cast<std::size_t>(weakest)];
        // Lowest priority first, then the oldest: among priorities 1, 0, 0 with orders 5, 9, 6 the
        // voice with order 6 is chosen.
        if (!w || v.priority < w->priority || (v.priority == w->priority && v.order < w->order))
            weakest = i;
    }
    // Its own copies give way first, so a burst of one sound cannot crowd out the others.
    if (sameCount >= sound.maxVoices)
        return oldestSame;
    if (free >= 0)
        return free;
    // Equal priority is enough to take over a voice. If even the weakest ranks higher than the new
    // sound, all of them do.
    if (weakest >= 0 && voices_[static_cast<std::size_t>(weakest)].priority <= sound.priority)
        return weakest;
    return -1;
}

bool AudioSystem::Play(SoundId id, const PlayOptions& options) {
    // The range check must come before bank_->sound(id), since callers may pass any id.
    if (!effectsEnabled_ || paused_ || id < 0 || id >= bank_->size())
        return false;
    const Sound& sound = bank_->sound(id);
    if (sound.music || sound.frames == 0)
        return false;
    // The random part is mapped to 0..1, so variation only makes a sound quieter: 0.2 gives a
    // factor between 0.8 and 1.
    const float variation = 1 - sound.volumeVariation * (0.5f + 0.5f * NextUnit());
    const float gain = Clamp01(sound.volume * Clamp01(options.volume) * variation);
    const float pitch = std::isfinite(options.pitch) && options.pitch > 0
                            ? std::clamp(options.pitch, 0.25f, 4.0f)
                            : 1.0f;
    // pitchVariation is in semitones, 12 to a doubling of speed: 2 gives at most about 1.12 times
    // faster or slower. Both random draws come before the merge and the voice choice, so the
    // generator moves on even if no new voice starts.
    const float rate = pitch * std::exp2(sound.pitchVariation * NextUnit() / 12);
    const std::int64_t frame = world().time().frameCount();
    // Many copies in one frame would only add up to one loud copy: they become one.
    for (int i = 0; i < kEffectVoices; ++i) {
        Voice& v = voices_[static_cast<std::size_t>(i)];
        if (v.sound == id && v.frame == frame) {
            // The merged voice takes the louder gain but keeps the first call's rate and end time,
            // and it is not counted in started_.
            if (gain > v.gain) {
                v.gain = gain;
                if (backend_)
                    backend_->SetGain(i, EffectGain(v));
            }
            return true;
        }
    }
    const int index = PickVoice(sound, id);
    if (index < 0)
        return false;
    Voice& v = voices_[static_cast<std::size_t>(index)];
    // The end time is in clock_ seconds and allows for the rate: half a second of samples at rate
    // 2 ends 0.25 s from now.
    v = Voice{.sound = id,
              .ends = clock_ + static_cast<double>(sound.frames) / (kSampleRate * rate),
              .frame = frame,
              .order = ++order_,
              .gain = gain,
              .priority = sound.priority,
              .ducks = sound.ducksMusic};
    // Stops at the maximum instead of wrapping back to 0.
    if (started_ < UINT32_MAX)
        ++started_;
    if (backend_)
        backend_->Start(index, id, rate, EffectGain(v), false);
    return true;
}

// Cross-fades to `id`. A rate of 0 stands for an immediate change; otherwise 0.5 s gives a rate of
// 2 per second.
void AudioSystem::StartMusicVoice(SoundId id, float fadeSeconds) {
    const float rate = fadeSeconds > 0 ? 1 / fadeSeconds : 0;
    for (int i = 0; i < kMusicVoices; ++i) {
        MusicVoice& m = musicVoices_[static_cast<std::size_t>(i)];
        // The fade value is kept, so a loop called back halfway through its fade-out rises from
        // there without restarting.
        if (m.sound == id) {  // already there (maybe fading out): back up
            m.target = 1;
            m.rate = rate;
            if (rate == 0)
                m.fade = 1;
        } else if (m.sound != kNoSound) {
            // Even at rate 0 the slot is only marked here; the next SendMusicGains stops the voice
            // and frees it.
            m.target = 0;
            m.rate = rate;
            if (rate == 0)
                m.fade = 0;
        }
    }
    // Every other loop now has target 0, so music() equals `id` only if the loop above found it in
    // a slot.
    if (music() == id)
        return;
    // A free voice if there is one; else the quieter of two loops is cut for the new one.
    int slot = musicVoices_[0].sound == kNoSound ? 0 : musicVoices_[1].sound == kNoSound ? 1 : -1;
    if (slot < 0)
        slot = musicVoices_[0].fade <= musicVoices_[1].fade ? 0 : 1;
    MusicVoice& m = musicVoices_[static_cast<std::size_t>(slot)];
    m = MusicVoice{.sound = id, .fade = rate == 0 ? 1.0f : 0.0f, .target = 1, .rate = rate};
    m.sent = MusicGain(m);
    if (backend_)
        backend_->Start(kEffectVoices + slot, id, 1, m.sent, true);
}

void AudioSystem::PlayMusic(std::string_view name, float fadeSeconds) {
    const SoundId id = bank_->FindMusic(name);
    if (id == kNoSound) {
        Log::Warning("audio: no music named \"" + std::string(name) + "\"");
        return;
    }
    // Stored even while music is off, so that SetMusicEnabled can start it later.
    wantedMusic_ = id;
    if (musicEnabled_)
        StartMusicVoice(id, std::max(0.0f, fadeSeconds));
}

void AudioSystem::StopMusic(float fadeSeconds) {
    wantedMusic_ = kNoSound;
    for (MusicVoice& m : musicVoices_) {
        if (m.sound == kNoSound)
            continue;
        m.target = 0;
        m.rate = fadeSeconds > 0 ? 1 / fadeSeconds : 0;
        if (m.rate == 0)
            m.fade = 0;
    }
    // Sent here rather than left to OnRender, so a stop without a fade takes effect even while
    // paused.
    SendMusicGains();
}

void AudioSystem::SetVolume(Bus bus, float volume) {
    volume = Clamp01(volume);
    (bus == Bus::Master ? master_ : bus == Bus::Effects ? effects_ : music_) = volume;
    SendEffectGains();
    SendMusicGains();
}

float AudioSystem::volume(Bus bus) const {
    return bus == Bus::Master ? master_ : bus == Bus::Effects ? effects_ : music_;
}

void AudioSystem::StopEffects() {
    for (int i = 0; i < kEffectVoices; ++i) {
        Voice& v = voices_[static_cast<std::size_t>(i)];
        if (v.sound != kNoSound && backend_)
            backend_->Stop(i);
        v = Voice{};
    }
}

// Cuts the loops without a fade but leaves wantedMusic_ alone, which is what lets the music return
// when switched on again.
void AudioSystem::StopMusicVoices() {
    for (int i = 0; i < kMusicVoices; ++i) {
        MusicVoice& m = musicVoices_[static_cast<std::size_t>(i)];
        if (m.sound != kNoSound && backend_)
            backend_->Stop(kEffectVoices + i);
        m = MusicVoice{};
    }
}

void AudioSystem::SetEffectsEnabled(bool enabled) {
    if (enabled == effectsEnabled_)
        return;
    effectsEnabled_ = enabled;
    if (!enabled)
        StopEffects();
}

void AudioSystem::SetMusicEnabled(bool enabled) {
    if (enabled == musicEnabled_)
        return;
    musicEnabled_ = enabled;
    if (!enabled)
        StopMusicVoices();
    else if (wantedMusic_ != kNoSound)
        StartMusicVoice(wantedMusic_, kDefaultFade);
}

// OnRender returns early while paused_ is set, so clock_, fades and ducking stand still together
// with the backend's voices.
void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_)
        return;
    paused_ = paused;
    if (backend_)
        backend_->SetPaused(paused);
}

int AudioSystem::SoundingEffects() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.sound != kNoSound; }));
}

// Only a loop heading for a level above 0 counts; one that is fading out is still audible but not
// reported.
SoundId AudioSystem::music() const {
    for (const MusicVoice& m : musicVoices_)
        if (m.sound != kNoSound && m.target > 0)
            return m.sound;
    return kNoSound;
}

float AudioSystem::MusicLevel() const {
    float level = 0;
    for (const MusicVoice& m : musicVoices_)
        if (m.sound != kNoSound)
            level = std::max(level, m.fade * duck_);
    return level;
}

float AudioSystem::EffectGain(const Voice& v) const {
    return master_ * effects_ * v.gain;
}

// The slot must hold a sound, because its id is looked up in the bank; callers check for kNoSound
// first.
float AudioSystem::MusicGain(const MusicVoice& m) const {
    return master_ * music_ * bank_->sound(m.sound).volume * m.fade * duck_;
}

void AudioSystem::SendEffectGains() {
    if (!backend_)
        return;
    for (int i = 0; i < kEffectVoices; ++i)
        if (voices_[static_cast<std::size_t>(i)].sound != kNoSound)
            backend_->SetGain(i, EffectGain(voices_[static_cast<std::size_t>(i)]));
}

void AudioSystem::SendMusicGains() {
    for (int i = 0; i < kMusicVoices; ++i) {
        MusicVoice& m = musicVoices_[static_cast<std::size_t>(i)];
        if (m.sound == kNoSound)
            continue;
        // Both conditions are needed: a loop that has just begun to fade in is also at 0, but its
        // target is 1.
        if (m.target == 0 && m.fade <= 0) {
            if (backend_)
                backend_->Stop(kEffectVoices + i);
            m = MusicVoice{};
            continue;
        }
        const float gain = MusicGain(m);
        if (gain != m.sent) {
            m.sent = gain;
            if (backend_)
                backend_->SetGain(kEffectVoices + i, gain);
        }
    }
}

// Ended voices are cleared before ducking is worked out, and ducking and fades before the gains
// are sent, so each frame's gains reflect that frame's state.
void AudioSystem::OnRender() {
    if (paused_)
        return;
    const float dt = world().time().unscaledDeltaTime();
    clock_ += dt;
    bool ducking = false;
    for (Voice& v : voices_) {
        if (v.sound != kNoSound && v.ends <= clock_)
            v = Voice{};
        ducking = ducking || (v.sound != kNoSound && v.ducks);
    }
    duck_ = ducking ? Approach(duck_, kDuckGain, dt, kDuckAttack)
                    : Approach(duck_, 1, dt, kDuckRelease);
    // Approach closes in on 1 without a definite end; snapping the last 0.001 lets the music gain
    // settle so that SendMusicGains stops sending.
    if (!ducking && duck_ > 1 - kDuckSettled)
        duck_ = 1;
    for (MusicVoice& m : musicVoices_) {
        if (m.sound == kNoSound || m.fade == m.target)
            continue;
        const float step = m.rate * dt;
        // Fades are linear, and min and max keep a long frame from overshooting the target. A rate
        // of 0 would never arrive, so it jumps.
        if (m.rate <= 0)
            m.fade = m.target;
        else
            m.fade = m.fade < m.target ? std::min(m.target, m.fade + step)
                                       : std::max(m.target, m.fade - step);
    }
    SendMusicGains();
}

// A xorshift generator: its state must never be 0, or it would stay there. The divisor is half the
// largest 32-bit value, which maps the results onto -1 to 1.
float AudioSystem::NextUnit() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return static_cast<float>(static_cast<double>(random_) / 2147483647.5 - 1.0);
}

}  // namespace engine::audio
