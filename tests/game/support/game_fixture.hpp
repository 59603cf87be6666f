#pragma once
// A test fixture holding one game session with a scratch saved store (see game_session.hpp).
#include <gtest/gtest.h>

#include "support/game_session.hpp"

namespace test {

class GameFixture : public ::testing::Test, public GameSession {};

}  // namespace test
