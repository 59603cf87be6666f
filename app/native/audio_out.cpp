/*
 * Writes the mixer's output to a WAV file whose length follows the world's real time. Open writes
 * a header for zero samples, Attach routes the sound to the mixer, AfterFrame appends what has
 * come due, and Finish rewrites the header with the final count. `written_` links them: it is both
 * the position in time and the length.
 */
#include "app/native/audio_out.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"

namespace app {
namespace {

constexpr std::uint32_t kHeaderBytes = 44;

// Low byte first whatever the host's order: 44 becomes 2c 00 00 00.
void Put32(char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<char>((v >> (8 * i)) & 0xff);
}
void Put16(char* at, std::uint16_t v) {
    at[0] = static_cast<char>(v & 0xff);
    at[1] = static_cast<char>(v >> 8);
}

// The canonical 44-byte header of a 16-bit mono PCM file holding `frames` samples.
std::array<char, kHeaderBytes> Header(std::uint64_t frames) {
    // Capped so that adding 36 for the RIFF size still fits in 32 bits: 0xffffffd0 + 36 =
    // 0xfffffff4.
    const auto data = static_cast<std::uint32_t>(std::min<std::uint64_t>(frames * 2, 0xffffffd0u));
    std::array<char, kHeaderBytes> h{};
    std::copy_n("RIFF", 4, h.data());
    Put32(h.data() + 4, 36 + data);
    std::copy_n("WAVEfmt ", 8, h.data() + 8);
    Put32(h.data() + 16, 16);
    Put16(h.data() + 20, 1);  // PCM
    Put16(h.data() + 22, 1);  // mono
    Put32(h.data() + 24, engine::audio::kSampleRate);
    Put32(h.data() + 28, engine::audio::kSampleRate * 2);
    Put16(h.data() + 32, 2);
    Put16(h.data() + 34, 16);
    std::copy_n("data", 4, h.data() + 36);
    Put32(h.data() + 40, data);
    return h;
}

}  // namespace

bool AudioOut::Open(const std::string& path, std::string& error) {
    path_ = path;
    out_.open(path, std::ios::binary | std::ios::trunc);
    const auto header = Header(0);
    out_.write(header.data(), header.size());
    if (!out_) {
        error = "cannot write the audio " + path;
        return false;
    }
    return true;
}

void AudioOut::Attach(engine::World& world) {
    world.Use<engine::audio::AudioSystem>().SetBackend(&mixer_);
    attached_ = true;
}

void AudioOut::Append(std::size_t count) {
    while (count > 0) {
        const std::size_t n = std::min(count, block_.size());
        mixer_.Mix(block_.data(), n);
        // Full scale 1.0 becomes 32767, and 0.5 rounds to 16384.
        for (std::size_t i = 0; i < n; ++i)
            pcm_[i] = static_cast<std::int16_t>(std::lround(block_[i] * 32767.0f));
        // WAV samples are little-endian, as every platform the game builds for.
        out_.write(reinterpret_cast<const char*>(pcm_.data()),
                   static_cast<std::streamsize>(n * sizeof(std::int16_t)));
        written_ += n;
        count -= n;
    }
}

void AudioOut::AfterFrame(engine::World& world) {
    // Counted from the total time, not per frame, so rounding does not build up: at 48 kHz, 1/60 s
    // makes 800 samples due.
    const auto due = static_cast<std::uint64_t>(
        std::llround(world.time().RealtimeExact() * engine::audio::kSampleRate));
    if (due > written_)
        Append(static_cast<std::size_t>(due - written_));
}

bool AudioOut::Finish(engine::World& world, std::string& error) {
    if (attached_)
        world.Use<engine::audio::AudioSystem>().SetBackend(nullptr);
    attached_ = false;
    const auto header = Header(written_);
    // The header has a fixed size, so it replaces the first one exactly.
    out_.seekp(0);
    out_.write(header.data(), header.size());
    out_.close();
    // Tested after closing, so a failed final flush is reported too.
    if (!out_) {
        error = "cannot write the audio " + path_;
        return false;
    }
    return true;
}

}  // namespace app
