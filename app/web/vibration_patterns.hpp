#pragma once
// The vibration each haptic preset becomes in a browser: alternating on and off durations in
// milliseconds, as navigator.vibrate takes them. Kept short and light: a tap's worth of
// feedback, never a buzz.
#include <array>
#include <cstdint>
#include <span>

#include "engine/services/haptic_preset.hpp"

namespace bb::web {

// The most a pattern may vibrate in total (its off gaps not counted).
inline constexpr int kMaxVibrationMs = 50;

struct VibrationPattern {
    std::array<std::uint16_t, 3> durations{};  // on, off, on
    std::size_t count = 0;

    std::span<const std::uint16_t> steps() const { return {durations.data(), count}; }
    int vibratingMs() const;
};

VibrationPattern VibrationFor(engine::HapticPreset preset);

}  // namespace bb::web
