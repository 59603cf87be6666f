#include "game/flow/random_no_repeate.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

void RandomNoRepeate::Init(int value) {
    iteration = 0;
    count = value;
    Reset();
}

void RandomNoRepeate::Reset() {
    available.clear();
    requestNum = 0;
    for (int i = 0; i < count; ++i)
        available.push_back(i);
    ++iteration;
    if (count > 1 && iteration >= 2) {
        auto it = std::find(available.begin(), available.end(), last);
        if (it != available.end())
            available.erase(it);
    }
}

void RandomNoRepeate::CheckAvailableIds() {
    if (available.empty())
        Reset();
}

int RandomNoRepeate::GetAvailable() {
    CheckAvailableIds();
    engine::Random& random = random_ ? *random_ : engine::World::Current()->random();
    return GetAvailableAtId(random.Range(0, static_cast<int>(available.size())));
}

int RandomNoRepeate::GetAvailableAtId(int availableId) {
    if (availableId < 0 || availableId >= count)
        return -1;
    CheckAvailableIds();
    if (availableId >= static_cast<int>(available.size()))
        Reset();
    // A refill that holds back the last value is one short: refuse rather than read past it.
    if (availableId >= static_cast<int>(available.size()))
        return -1;
    int value = available[static_cast<size_t>(availableId)];
    available.erase(available.begin() + availableId);
    // The previous cycle's last value sat out exactly one pick; it rejoins now.
    if (requestNum == 0 && iteration >= 2 && count >= 2)
        available.push_back(last);
    ++requestNum;
    last = value;
    return value;
}
