#pragma once
// A world with the tween system, a journal of "<label>@<frame>" notes and a frame stepper.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "support/recorder.hpp"

namespace test {

class TweenFixture : public ::testing::Test {
  protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Tick(kFrame);
    }
    engine::Transform& Make(const char* name) { return world.CreateObject(name).transform(); }
    // A callback that notes its label with the frame it ran in.
    auto Note(const char* label) {
        return [this, label] {
            journal.push_back(std::string(label) + "@" + std::to_string(world.time().frameCount()));
        };
    }

    Journal journal;  // first: behaviours still write to it while the world shuts down
    engine::World world;
    engine::TweenSystem& tweens = engine::Tweens(world);
};

}  // namespace test
