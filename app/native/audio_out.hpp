#pragma once
// --audio-out: the game's sound mixed by the engine's reference mixer into a 48 kHz, 16-bit
// mono WAV, in step with the fake clock: after every frame, as many samples as the frame's real
// time holds. A replay or a bot's run can then be listened to and measured.
#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/audio/reference_mixer.hpp"
#include "engine/core/world.hpp"

namespace app {

class AudioOut {
  public:
    // Opens (and truncates) the file; false with a message.
    bool Open(const std::string& path, std::string& error);
    // Installs the mixer as the world's sound backend, before the first frame.
    void Attach(engine::World& world);
    // After each frame: mixes the frame's samples and appends them.
    void AfterFrame(engine::World& world);
    // Uninstalls the mixer and completes the file's header; false with a message.
    bool Finish(engine::World& world, std::string& error);

    std::uint64_t frames() const { return written_; }

  private:
    void Append(std::size_t count);

    std::string path_;
    std::ofstream out_;
    engine::audio::ReferenceMixer mixer_;
    std::array<float, 1024> block_{};
    std::array<std::int16_t, 1024> pcm_{};
    std::uint64_t written_ = 0;
    bool attached_ = false;
};

}  // namespace app
