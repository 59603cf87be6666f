#pragma once
// Hands out 0 … count−1 in random order, each once per cycle, and never repeats a value across
// the boundary of two cycles when count ≥ 2. Not saved: its memory lasts one run.
#include <vector>

namespace engine {
class Random;
}

class RandomNoRepeate {
  public:
    // Draws from `random` (the world's generator by default, resolved at each draw).
    explicit RandomNoRepeate(engine::Random* random = nullptr) : random_(random) {}

    void Init(int value);
    void Reset();
    int GetAvailable();
    int GetAvailableAtId(int availableId);
    void CheckAvailableIds();

    const std::vector<int>& Available() const { return available; }
    int Last() const { return last; }

  private:
    engine::Random* random_;
    std::vector<int> available;
    int count = 0;
    int last = 0;
    int iteration = 0;
    int requestNum = 0;
};
