/*
 * Runs the balance label's animation in a bare world and samples its scale and text along the way:
 * the scale peaks near 0.25 s, the count is over by 0.55 s and the scale is back to 1 by 0.85 s.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/config/balance_data.hpp"
#include "support/run_seconds.hpp"

TEST(BalanceData, LabelPopsAndCountsToTheBalanceOfTheMomentItEnds) {
    engine::World world;
    auto& label = world.CreateObject("balance").AddComponent<engine::Text>();
    BalanceData balance;
    balance.Balance(50);
    label.SetText("50");
    balance.Balance(150);
    // The second argument is the amount to count from; the target comes from the balance itself.
    balance.ChangesBalance(label, 50);
    test::RunSeconds(world, 0.25);
    EXPECT_NEAR(label.transform().localScale().x, 1.25f, 0.01f);
    int mid = std::stoi(label.text());
    EXPECT_GT(mid, 50);
    EXPECT_LT(mid, 150);
    balance.Balance(175);  // money arrives while the counter runs
    test::RunSeconds(world, 0.3);
    EXPECT_EQ(label.text(), "175") << "the completion writes the balance of its moment";
    test::RunSeconds(world, 0.3);
    EXPECT_EQ(label.transform().localScale().x, 1.0f);

    balance.ChangesBalance(label, 175);  // unchanged balance: still pops, same text
    test::RunSeconds(world, 0.25);
    EXPECT_NEAR(label.transform().localScale().x, 1.25f, 0.01f);
    EXPECT_EQ(label.text(), "175");
}
