#pragma once
// Haptic kinds in priority order: a higher value wins when several meet in one frame.

enum class MyHapticTypes : int {
    LightImpact = 0,
    MediumImpact = 1,
    HeavyImpact = 2,
    RigidImpact = 3,
    SoftImpact = 4,
    Selection = 5,
    Failure = 6,
    Success = 7,
    Warning = 8,
};
