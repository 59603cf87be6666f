/*
 * Compares engine::ReadDecimal with expected results, first from a hand-picked table, then on
 * random bit patterns that snprintf prints and the reader takes back. The table loop checks value,
 * sign, stop position and range flag for each text. The round trips check the value alone, but
 * over the whole exponent range, so odd syntax is covered by the first test and rounding mostly by
 * the second.
 */
#include "engine/core/decimal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// The count in used runs from the start of the text, blanks and sign included: "  +.5x" gives 5.
// It is 0 when no number is found.
struct Case {
    const char* text;
    double value;
    int used;  // characters read
    bool outOfRange;
};

TEST(Decimal, ReadsWhatStrtodReadsAndStopsWhereItStops) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"0", 0.0, 1, false},
        {"-0", -0.0, 2, false},
        {"12.5e3", 12500.0, 6, false},
        {"  +.5x", 0.5, 5, false},
        {"5.", 5.0, 2, false},
        {"0.1", 0.1, 3, false},
        {"-1.5E-3", -1.5e-3, 7, false},
        {"1e", 1.0, 1, false},
        {"1e+", 1.0, 1, false},
        {"0x1p3", 0.0, 1, false},                             // hexadecimal is not read
        {"9007199254740993", 9007199254740992.0, 16, false},  // a tie goes to even
        {"9007199254740995", 9007199254740996.0, 16, false},
        {"0.000000000000000000000000000001234", 1.234e-30, 35, false},
        {"123456789012345678901234567890", 1.2345678901234568e29, 30, false},
        {"1.7976931348623157e308", std::numeric_limits<double>::max(), 22, false},
        {"1.7976931348623159e308", kInf, 22, true},
        {"2.2250738585072014e-308", std::numeric_limits<double>::min(), 23, false},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min(), 23, false},
        {"1e400", kInf, 5, true},
        {"-1e99999999999999999999", -kInf, 23, true},
        {"1e-400", 0.0, 6, true},
        {"0e99999", 0.0, 7, false},
        {"Infinity", kInf, 8, false},
        {"-inf!", -kInf, 4, false},
        {".", 0.0, 0, false},
        {"-", 0.0, 0, false},
        {"e5", 0.0, 0, false},
        {"", 0.0, 0, false},
    };
    for (const Case& c : cases) {
        const char* end = nullptr;
        // Starts as the opposite of what is expected, so the check fails unless the call writes
        // the flag in both cases.
        bool outOfRange = !c.outOfRange;
        const double value = engine::ReadDecimal(c.text, &end, &outOfRange);
        EXPECT_EQ(value, c.value) << c.text;
        // -0.0 equals 0.0 in the comparison above; only the sign bit tells them apart.
        EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text;
        EXPECT_EQ(end - c.text, c.used) << c.text;
        EXPECT_EQ(outOfRange, c.outOfRange) << c.text;
    }
    // A nan equals nothing, itself included, so it can't sit in the table. The nine characters
    // read are the sign, the word and the bracketed part.
    const char* nan = "-nan(0x1)z";
    const char* end = nullptr;
    const double value = engine::ReadDecimal(nan, &end, nullptr);
    EXPECT_TRUE(std::isnan(value));
    EXPECT_TRUE(std::signbit(value));
    EXPECT_EQ(end - nan, 9);
}

// What printf writes with enough digits comes back as the same number: doubles at 17 digits,
// floats (read as doubles, then narrowed) at 9, from the subnormals to the largest.
TEST(Decimal, NumbersWrittenWithEnoughDigitsComeBackExactly) {
    // A fixed seed gives the same patterns on each run, so a failure can be repeated.
    std::mt19937_64 bits(20261226);
    char text[40];
    for (int i = 0; i < 20000; ++i) {
        double d = 0;
        const std::uint64_t pattern = bits();
        std::memcpy(&d, &pattern, sizeof d);
        if (!std::isfinite(d))
            continue;
        std::snprintf(text, sizeof text, "%.17g", d);
        ASSERT_EQ(engine::ReadDecimal(text, nullptr, nullptr), d) << text;
        float f = 0;
        // The upper half of the same 64 bits serves as the float's pattern.
        const auto half = static_cast<std::uint32_t>(pattern >> 32);
        std::memcpy(&f, &half, sizeof f);
        if (!std::isfinite(f))
            continue;
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(f));
        ASSERT_EQ(static_cast<float>(engine::ReadDecimal(text, nullptr, nullptr)), f) << text;
    }
}

}  // namespace
