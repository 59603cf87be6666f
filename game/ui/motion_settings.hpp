#pragma once
// The player's "reduce motion" switch, kept in the store as 1 (on) or 0 (off); missing means
// off. While it is on the camera never shakes.

class MotionSettings {
  public:
    static constexpr const char* ReduceMotion = "ReduceMotion";
    static bool ReduceMotionEnabled();
    static void SetReduceMotionEnabled(bool value);
};
