/*
 * Opens the sound device, hooks Callback into SDL_mixer and plays what the engine's mixer renders.
 * Start, SetGain, Stop and SetPaused only push commands into ring_; the callback drains them into
 * mixer_ through Apply before it fills the device's buffer. LoadBank works on the mixer directly,
 * so it takes the callback off first. Without a usable device open_ stays false and these calls do
 * nothing.
 */
#include "app/sdl/sdl_audio.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"

namespace bb::sdl {

SdlAudio::SdlAudio() {
    // Kept apart from open_ so that the destructor can shut the subsystem down even when opening
    // the device failed.
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No format changes allowed: SDL converts for the device if it must, and the callback
    // always gets float frames at 48 kHz.
    if (subsystem_ && Mix_OpenAudioDevice(engine::audio::kSampleRate, AUDIO_F32SYS, 2,
                                          kAudioBufferFrames, nullptr, 0) == 0) {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        if (frequency == engine::audio::kSampleRate && format == AUDIO_F32SYS && channels >= 1) {
            channels_ = channels;
            open_ = true;
        } else {
            // Closing comes before SDL_SetError, so the message logged below is the one about the
            // format.
            Mix_CloseAudio();
            SDL_SetError("the device offers %d Hz, format %#x, %d channels", frequency, format,
                         channels);
        }
    }
    if (!open_) {
        engine::Log::Warning(std::string("no sound device (") + SDL_GetError() +
                             "): playing without sound");
        return;
    }
    // Hooked last, because from here on the device's thread may run Callback, which reads
    // channels_ and the mixer.
    Mix_HookMusic(Callback, this);
}

SdlAudio::~SdlAudio() {
    if (open_) {
        // The callback uses this object's members, so it has to be unhooked before they are
        // destroyed.
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
    }
    if (subsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::LoadBank(const engine::audio::SoundBank& bank) {
    if (!open_)
        return;
    // Unhooking waits for a callback in progress, so the mixer can change hands safely.
    Mix_HookMusic(nullptr, nullptr);
    // Commands still queued were sent before the new bank, so they are applied before it is
    // loaded.
    ring_.Drain([this](const AudioCommand& c) { Apply(c); });
    mixer_.LoadBank(bank);
    Mix_HookMusic(Callback, this);
}

void SdlAudio::Send(const AudioCommand& command) {
    // A full ring loses the command; the caller neither waits nor retries.
    if (open_ && !ring_.Push(command))
        engine::Log::Warning("sound device is not keeping up: a sound command was dropped");
}

void SdlAudio::Start(int voice, engine::audio::SoundId sound, float rate, float gain, bool loop) {
    Send({.kind = AudioCommand::Kind::Start,
          .voice = voice,
          .sound = sound,
          .rate = rate,
          .gain = gain,
          .loop = loop});
}

void SdlAudio::SetGain(int voice, float gain) {
    Send({.kind = AudioCommand::Kind::SetGain, .voice = voice, .gain = gain});
}

void SdlAudio::Stop(int voice) {
    Send({.kind = AudioCommand::Kind::Stop, .voice = voice});
}

void SdlAudio::SetPaused(bool paused) {
    Send({.kind = paused ? AudioCommand::Kind::Pause : AudioCommand::Kind::Resume});
}

void SdlAudio::Apply(const AudioCommand& c) {
    switch (c.kind) {
        case AudioCommand::Kind::Start:
            mixer_.Start(c.voice, c.sound, c.rate, c.gain, c.loop);
            break;
        case AudioCommand::Kind::SetGain:
            mixer_.SetGain(c.voice, c.gain);
            break;
        case AudioCommand::Kind::Stop:
            mixer_.Stop(c.voice);
            break;
        case AudioCommand::Kind::Pause:
            mixer_.SetPaused(true);
            break;
        case AudioCommand::Kind::Resume:
            mixer_.SetPaused(false);
            break;
    }
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    audio.ring_.Drain([&audio](const AudioCommand& c) { audio.Apply(c); });
    auto* out = reinterpret_cast<float*>(stream);
    const auto channels = static_cast<std::size_t>(audio.channels_);
    // A frame is one float per channel, so 8192 bytes in stereo are 1024 frames.
    std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * channels);
    while (frames > 0) {
        // A request larger than mono_ is rendered in pieces: 2500 frames become 1024, 1024 and
        // 452.
        const std::size_t n = std::min(frames, audio.mono_.size());
        audio.mixer_.Mix(audio.mono_.data(), n);
        // The mix is mono and each sample is repeated on every channel: in stereo, sample 3 goes
        // to out[6] and out[7].
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t c = 0; c < channels; ++c)
                out[i * channels + c] = audio.mono_[i];
        out += n * channels;
        frames -= n;
    }
}

}  // namespace bb::sdl
