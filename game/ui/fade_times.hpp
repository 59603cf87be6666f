#pragma once
// How a panel shows and hides, seconds: the wait before a show and the two fade lengths.

namespace game {

struct FadeTimes {
    float showDelay = 0;
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
};

}  // namespace game
