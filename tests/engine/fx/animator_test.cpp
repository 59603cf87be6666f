/*
 * Exercises a component that stores bools, floats and triggers under hashed names. Parameters are
 * written and read both by string and by the hash of that string, and the two routes must meet in
 * the same entry. The tests also cover unset parameters, trigger counts, setting a parameter as
 * another kind, and the root motion switch.
 */
#include "engine/fx/animator.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

using engine::Animator;

namespace {

class AnimatorTest : public testing::Test {
  protected:
    engine::World world;
    // Built from world, so it must stay declared after it: members are initialised in declaration
    // order.
    Animator& animator = world.CreateObject("enemy").AddComponent<Animator>();
};

TEST_F(AnimatorTest, IdsAreStableFnv1aHashes) {
    // Published FNV-1a 32-bit test vectors.
    EXPECT_EQ(static_cast<std::uint32_t>(Animator::StringToHash("")), 0x811c9dc5u);
    // The hash comes back as a signed int, while this value is above 0x7fffffff, so it is compared
    // after a cast to unsigned.
    EXPECT_EQ(static_cast<std::uint32_t>(Animator::StringToHash("a")), 0xe40c292cu);
    EXPECT_EQ(static_cast<std::uint32_t>(Animator::StringToHash("foobar")), 0xbf9cf968u);
    // Being a static_assert, this also requires the hash to be computable at compile time, and it
    // shows that case matters.
    static_assert(Animator::StringToHash("IsRun") != Animator::StringToHash("isRun"));
}

TEST_F(AnimatorTest, NameAndIdReachTheSameParameter) {
    const int randomIdle = Animator::StringToHash("RandomIdle");
    animator.SetFloat(randomIdle, 0.75f);
    EXPECT_FLOAT_EQ(animator.GetFloat("RandomIdle"), 0.75f);
    animator.SetBool("IsRun", true);
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("IsRun")));
    animator.SetBool(Animator::StringToHash("IsRun"), false);
    EXPECT_FALSE(animator.GetBool("IsRun"));
    EXPECT_TRUE(animator.HasParameter("IsRun"));

    // Never-set parameters read as their kind's default.
    EXPECT_FALSE(animator.HasParameter("IsFirstTypeIdle"));
    EXPECT_FALSE(animator.GetBool("IsFirstTypeIdle"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0);
}

TEST_F(AnimatorTest, TriggersCountAndStaySetUntilReset) {
    // Zero stands for no trigger set so far.
    EXPECT_EQ(animator.lastTrigger(), 0);
    animator.SetTrigger("Hit");
    animator.SetTrigger("Attack");
    animator.SetTrigger(Animator::StringToHash("Hit"));
    // One set by name and one by id add up to 2 on the same trigger.
    EXPECT_EQ(animator.TriggerCount("Hit"), 2);
    EXPECT_EQ(animator.TriggerCount("Attack"), 1);
    EXPECT_EQ(animator.lastTrigger(), Animator::StringToHash("Hit"));
    EXPECT_TRUE(animator.GetTrigger("Attack"));

    animator.ResetTrigger("Attack");
    EXPECT_FALSE(animator.GetTrigger("Attack"));
    EXPECT_EQ(animator.TriggerCount("Attack"), 1) << "resetting does not undo the history";
}

TEST_F(AnimatorTest, AParameterKeepsTheKindItWasFirstSetAs) {
    engine::LogCapture log;
    animator.SetBool("IsRun", true);
    // The name already belongs to a bool, so this call and the SetTrigger after it leave the bool,
    // the trigger count and lastTrigger as they were. The two log entries expected below match
    // these two calls.
    animator.SetFloat("IsRun", 0.0f);
    animator.SetTrigger("IsRun");
    EXPECT_TRUE(animator.GetBool("IsRun"));
    EXPECT_FLOAT_EQ(animator.GetFloat("IsRun"), 0);
    EXPECT_EQ(animator.TriggerCount("IsRun"), 0);
    EXPECT_EQ(animator.lastTrigger(), 0);
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(AnimatorTest, RootMotionSwitches) {
    EXPECT_FALSE(animator.applyRootMotion());
    animator.SetApplyRootMotion(true);
    EXPECT_TRUE(animator.applyRootMotion());
    animator.SetApplyRootMotion(false);
    EXPECT_FALSE(animator.applyRootMotion());
}

}  // namespace
