/*
 * Keeps AnalyticsService::levelLength up to date with a coroutine that the service's start and
 * finish events begin and stop.
 */
#include "game/publishing/level_length_timer.hpp"

#include "engine/core/world.hpp"
#include "engine/routines/waits.hpp"
#include "game/publishing/analytics_service.hpp"

namespace Nimbrel::Scripts {

float LevelLengthTimer::Value() {
    return engine::World::UseCurrent<AnalyticsService>().levelLength;
}

void LevelLengthTimer::OnEnable() {
    auto& service = world().Use<AnalyticsService>();
    _startLink = service.OnLevelStart.Add<&LevelLengthTimer::LevelStarted>(this);
    _finishLink = service.OnLevelFinish.Add<&LevelLengthTimer::LevelFinished>(this);
}

void LevelLengthTimer::OnDisable() {
    _startLink.Disconnect();
    _finishLink.Disconnect();
}

void LevelLengthTimer::LevelStarted() {
    // Ends a count still running when a level starts again without a finish; two loops would add 2
    // each second.
    StopCoroutine(_routine);
    world().Use<AnalyticsService>().levelLength = 0;
    _routine = StartCoroutine(Count());
}

void LevelLengthTimer::LevelFinished() {
    StopCoroutine(_routine);
}

engine::Routine LevelLengthTimer::Count() {
    const engine::WaitForSeconds second(1);
    for (;;) {
        co_await second;
        // Added after a full wait, so a level finished at 2.9 seconds counts 2.
        world().Use<AnalyticsService>().levelLength += 1;
    }
}

}  // namespace Nimbrel::Scripts
