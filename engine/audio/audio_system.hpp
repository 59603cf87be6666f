#pragma once
// The world's sound: game code plays effects and music by name; this system decides what is
// heard (which voices, the voice limit and priorities, gains, fades, ducking of the music under
// loud effects) and hands those decisions to whichever backend the front end installed. With
// no backend it still keeps the books, so a run sounds the same whether or not it is heard.
// Pitch and volume variation draw from the system's own generator, never the world's, so
// sound never changes how a seeded game plays. Playing allocates nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/sound_bank.hpp"
#include "engine/core/world_system.hpp"

namespace engine::audio {

enum class Bus { Master, Effects, Music };

struct PlayOptions {
    float volume = 1;  // multiplies the sound's own volume
    float pitch = 1;   // playback speed; the sound's own variation comes on top
};

class AudioSystem : public WorldSystem {
  public:
    static constexpr float kDuckGain = 0.4f;      // the music's level under a loud effect
    static constexpr float kDuckAttack = 0.03f;   // seconds to dip
    static constexpr float kDuckRelease = 0.35f;  // seconds to come back
    static constexpr float kDefaultFade = 1.0f;

    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // Replaces every sound; whatever plays stops.
    void Load(SoundLibrary library);
    const SoundBank& bank() const { return *bank_; }

    // Not owned; nullptr removes it. Installing one renders the sounds first if they are not
    // yet, and carries on the music that is playing.
    void SetBackend(AudioBackend* backend);

    // False when nothing starts: switched off, paused, no such sound, or every voice busy with
    // something more important.
    bool Play(std::string_view name, const PlayOptions& options = {});
    bool Play(SoundId sound, const PlayOptions& options = {});

    // The named loop fades in (and what played before fades out); an unknown name is logged.
    void PlayMusic(std::string_view name, float fadeSeconds = kDefaultFade);
    void StopMusic(float fadeSeconds = kDefaultFade);

    void SetVolume(Bus bus, float volume);  // 0..1
    float volume(Bus bus) const;
    // Off silences at once; music switched on again fades back in.
    void SetEffectsEnabled(bool enabled);
    void SetMusicEnabled(bool enabled);
    bool effectsEnabled() const { return effectsEnabled_; }
    bool musicEnabled() const { return musicEnabled_; }
    // Pause, focus loss, a hidden page: everything silent and held, resumed where it was.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    int SoundingEffects() const;
    std::uint32_t EffectsStarted() const { return started_; }
    // The playing loop, or kNoSound; its level after fades and ducking, before the volumes.
    SoundId music() const;
    float MusicLevel() const;
    float duck() const { return duck_; }

    // Phase 10: the system's clock moves on (real time, not while paused); voices that have
    // ended are freed, fades and ducking follow.
    void OnRender() override;

  private:
    struct Voice {
        SoundId sound = kNoSound;
        double ends = 0;
        std::int64_t frame = -1;  // frame it started in
        std::uint64_t order = 0;  // start order, for "oldest"
        float gain = 0;           // the sound's and the call's, before the volumes
        int priority = 0;
        bool ducks = false;
    };
    struct MusicVoice {
        SoundId sound = kNoSound;
        float fade = 0;
        float target = 0;
        float rate = 0;   // fade per second
        float sent = -1;  // gain last handed to the backend
    };

    int PickVoice(const Sound& sound, SoundId id);
    void StartMusicVoice(SoundId id, float fadeSeconds);
    void StopEffects();
    void StopMusicVoices();
    void SendEffectGains();
    void SendMusicGains();
    float EffectGain(const Voice& v) const;
    float MusicGain(const MusicVoice& m) const;
    float NextUnit();  // uniform in [-1, 1]

    std::unique_ptr<SoundBank> bank_;
    AudioBackend* backend_ = nullptr;
    std::array<Voice, kEffectVoices> voices_{};
    std::array<MusicVoice, kMusicVoices> musicVoices_{};
    SoundId wantedMusic_ = kNoSound;
    double clock_ = 0;
    std::uint64_t order_ = 0;
    std::uint32_t started_ = 0;
    std::uint32_t random_ = 0x9e3779b9u;
    float master_ = 1, effects_ = 1, music_ = 1;
    float duck_ = 1;
    bool effectsEnabled_ = true, musicEnabled_ = true, paused_ = false;
    std::vector<std::string> unknownNames_;  // each reported once
};

}  // namespace engine::audio
