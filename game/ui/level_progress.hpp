#pragma once
// How far a level has got, for the progress bar.

struct LevelProgress {
    float CurrentValue = 0;
    float _minValue = 0;
    float _maxValue = 0;

    LevelProgress() = default;
    LevelProgress(float currentValue, float minValue, float maxValue)
        : CurrentValue(currentValue), _minValue(minValue), _maxValue(maxValue) {}

    float Progress() const { return (CurrentValue - _minValue) / (_maxValue - _minValue); }
};
