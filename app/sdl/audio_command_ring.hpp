#pragma once
// The audio system's decisions on their way from the game's thread to the sound device's: a
// fixed ring with one writer and one reader, so neither side waits or allocates.
#include <array>
#include <atomic>
#include <cstddef>

#include "engine/audio/sound_bank.hpp"

namespace bb::sdl {

struct AudioCommand {
    enum class Kind { Start, SetGain, Stop, Pause, Resume } kind = Kind::Stop;
    int voice = 0;
    engine::audio::SoundId sound = engine::audio::kNoSound;
    float rate = 1;
    float gain = 0;
    bool loop = false;
};

class AudioCommandRing {
  public:
    static constexpr std::size_t kCapacity = 1024;

    // The writer's side; false (and the command dropped) when the reader has fallen this far
    // behind, which only a stalled device does.
    bool Push(const AudioCommand& command) {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        const std::size_t next = (head + 1) % kCapacity;
        if (next == tail_.load(std::memory_order_acquire))
            return false;
        items_[head] = command;
        head_.store(next, std::memory_order_release);
        return true;
    }

    // The reader's side: calls apply(command) for each one waiting, oldest first.
    template <class Apply>
    void Drain(Apply&& apply) {
        std::size_t tail = tail_.load(std::memory_order_relaxed);
        const std::size_t head = head_.load(std::memory_order_acquire);
        for (; tail != head; tail = (tail + 1) % kCapacity)
            apply(items_[tail]);
        tail_.store(tail, std::memory_order_release);
    }

  private:
    std::array<AudioCommand, kCapacity> items_{};
    std::atomic<std::size_t> head_{0};
    std::atomic<std::size_t> tail_{0};
};

}  // namespace bb::sdl
