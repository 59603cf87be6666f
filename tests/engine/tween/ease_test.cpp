/*
 * Compares the eases and the keyed curve with values worked out by hand. One list of eases drives
 * the checks on end values, clamping and agreement between EvaluateEase and the function from
 * EaseFunctionOf. A table of single points then pins the shapes, and the last test covers the
 * curve's key order and end values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.hpp"
#include "engine/tween/ease_curve.hpp"

using engine::Ease;
using engine::EaseCurve;
using engine::EvaluateEase;

namespace {

// Two tests loop over this list, so an ease missing from it is skipped by both without any
// failure.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,    Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuint,   Ease::OutQuint,  Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc, Ease::InBack,
    Ease::OutBack,   Ease::InOutBack,
};

}  // namespace

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClampsOutside) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        // The ends are compared exactly, since a finished tween should rest on its end value and
        // not just near it.
        EXPECT_EQ(EvaluateEase(e, 0), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1), 1.0f);
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1.5f), 1.0f);
        // Continuous at the ends: no jump just inside the range.
        EXPECT_NEAR(EvaluateEase(e, 1e-4f), 0.0f, 2e-2f);
        // The tolerance has to be this wide for the circular eases, which are steep at one end:
        // InCirc at 0.9999 is 1 - sqrt(1 - 0.9999 * 0.9999), about 0.986.
        EXPECT_NEAR(EvaluateEase(e, 1 - 1e-4f), 1.0f, 2e-2f);
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // OutQuint and OutExpo meet at 0.5: both 1 - 0.5^5 and 1 - 2^(-10 * 0.5) give 0.96875. InBack
    // comes to about -0.088 there and OutBack to about 1.088.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::OutQuint, 0.5f, 1 - 1.0f / 32},
        {Ease::OutExpo, 0.5f, 1 - 1.0f / 32},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75f)) / 2},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        // The Back eases overshoot: below 0 going in, above 1 coming out.
        {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
        {Ease::OutBack, 0.5f, 1 - 2.70158f * 0.125f + 1.70158f * 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, EachEasesPlainFunctionIsThatEase) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        const engine::EaseFunction f = engine::EaseFunctionOf(e);
        // The points outside 0 to 1 make sure the plain function clamps as well.
        for (float t : {-0.5f, 0.0f, 0.1f, 0.37f, 0.5f, 0.83f, 1.0f, 1.5f})
            EXPECT_EQ(f(t), EvaluateEase(e, t));
    }
}

TEST(Ease, DefaultIsQuadraticEaseOut) {
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

TEST(EaseCurve, HermiteKeysInAnyOrderHoldingTheEndValuesOutside) {
    EaseCurve linear = EaseCurve::Linear();
    EXPECT_FLOAT_EQ(linear.Evaluate(0.37f), 0.37f);

    // Up and back down with flat tangents, authored out of order.
    EaseCurve bump{{1, 0}, {0, 0}, {0.5f, 1}};
    // By time the keys run (0, 0), (0.5, 1), (1, 0), so the key listed last is the peak in the
    // middle.
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.25f), 0.5f);  // smoothstep midpoint of the rising half
    EXPECT_FLOAT_EQ(bump.Evaluate(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(bump.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(bump.Evaluate(2), 0);

    // Copies share the keys.
    EaseCurve copy = bump;
    EXPECT_FLOAT_EQ(copy.Evaluate(0.5f), 1);
    EXPECT_TRUE(EaseCurve().empty());
}
