#include "engine/core/decimal.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// A number as the unevaluated sum hi + lo (|lo| at most half an ulp of hi), times 2^exponent:
// about 106 bits, and no overflow or underflow on the way.
struct Wide {
    double hi = 0;
    double lo = 0;
    int exponent = 0;
};

// a + b exactly, as hi + lo, when |a| >= |b|.
Wide FastTwoSum(double a, double b, int exponent) {
    const double sum = a + b;
    return {sum, b - (sum - a), exponent};
}

// a * b exactly, as hi + lo (Dekker: WebAssembly has no fused multiply-add).
void TwoProduct(double a, double b, double& product, double& error) {
    constexpr double kSplit = 134217729.0;  // 2^27 + 1
    product = a * b;
    double t = kSplit * a;
    const double aHi = t - (t - a);
    const double aLo = a - aHi;
    t = kSplit * b;
    const double bHi = t - (t - b);
    const double bLo = b - bHi;
    error = ((aHi * bHi - product) + aHi * bLo + aLo * bHi) + aLo * bLo;
}

// Scales hi into [0.5, 1), moving its power of two into the exponent.
Wide Normalized(Wide w) {
    int shift = 0;
    w.hi = std::frexp(w.hi, &shift);
    w.lo = std::ldexp(w.lo, -shift);
    w.exponent += shift;
    return w;
}

Wide Multiply(const Wide& x, const Wide& y) {
    double product = 0;
    double error = 0;
    TwoProduct(x.hi, y.hi, product, error);
    error += x.hi * y.lo + x.lo * y.hi;
    return Normalized(FastTwoSum(product, error, x.exponent + y.exponent));
}

Wide Divide(const Wide& x, const Wide& y) {
    const double q1 = x.hi / y.hi;
    double product = 0;
    double error = 0;
    TwoProduct(q1, y.hi, product, error);
    const double rest = (((x.hi - product) - error) + x.lo) - q1 * y.lo;
    const double q2 = rest / y.hi;
    return Normalized(FastTwoSum(q1, q2, x.exponent - y.exponent));
}

Wide FromInteger(std::uint64_t n) {
    const double hi = static_cast<double>(n);
    // n < 10^19 < 2^64, so hi does not round up out of range.
    const auto lo = static_cast<std::int64_t>(n - static_cast<std::uint64_t>(hi));
    return Normalized({hi, static_cast<double>(lo), 0});
}

Wide PowerOfTen(int n) {
    Wide result = Normalized({1, 0, 0});
    Wide base = Normalized({10, 0, 0});
    for (; n > 0; n >>= 1) {
        if (n & 1)
            result = Multiply(result, base);
        base = Multiply(base, base);
    }
    return result;
}

constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPower = 22;
constexpr int kKeptDigits = 19;  // 10^19 - 1 fits in 64 bits
// An exponent beyond this is out of range whatever the digits; it stops growing there.
constexpr long kExponentCap = 100000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `text` begins with `word` (lower case), in any case.
bool StartsWith(const char* text, const char* word) {
    for (; *word; ++text, ++word)
        if (Lower(*text) != *word)
            return false;
    return true;
}

// The nearest double to m * 10^e10, m > 0 and below 10^19.
double Scale(std::uint64_t m, long e10, int digits, bool& outOfRange) {
    // 10^(e10 + digits) bounds the value from above, 10^(e10 + digits - 1) from below.
    if (e10 + digits > std::numeric_limits<double>::max_exponent10 + 1) {
        outOfRange = true;
        return std::numeric_limits<double>::infinity();
    }
    // Below half the smallest subnormal (about 2.5e-324).
    if (e10 + digits < -324) {
        outOfRange = true;
        return 0;
    }
    // Both exact, so the one rounding is the division's or the product's.
    if (m <= (std::uint64_t{1} << 53) && e10 >= -kMaxExactPower && e10 <= kMaxExactPower) {
        const auto exact = static_cast<double>(m);
        return e10 < 0 ? exact / kExactPowers[-e10] : exact * kExactPowers[e10];
    }
    const Wide value = FromInteger(m);
    const Wide scaled = e10 < 0 ? Divide(value, PowerOfTen(static_cast<int>(-e10)))
                                : Multiply(value, PowerOfTen(static_cast<int>(e10)));
    const double result = std::ldexp(scaled.hi, scaled.exponent);
    if (std::isinf(result) || result == 0)
        outOfRange = true;
    return result;
}

}  // namespace

double ReadDecimal(const char* text, const char** end, bool* outOfRange) {
    bool range = false;
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    const double sign = negative ? -1.0 : 1.0;
    double result = 0;
    const char* stop = text;
    if (StartsWith(p, "inf")) {
        p += StartsWith(p + 3, "inity") ? 8 : 3;
        result = sign * std::numeric_limits<double>::infinity();
        stop = p;
    } else if (StartsWith(p, "nan")) {
        p += 3;
        // "nan(chars)": letters, digits and underscores between the parentheses.
        if (*p == '(') {
            const char* q = p + 1;
            while (IsDigit(*q) || (Lower(*q) >= 'a' && Lower(*q) <= 'z') || *q == '_')
                ++q;
            if (*q == ')')
                p = q + 1;
        }
        result = std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
        stop = p;
    } else {
        std::uint64_t m = 0;
        int digits = 0;
        long e10 = 0;
        bool any = false;
        bool point = false;
        for (;; ++p) {
            if (*p == '.' && !point) {
                point = true;
                continue;
            }
            if (!IsDigit(*p))
                break;
            any = true;
            const int d = *p - '0';
            if (m == 0 && d == 0) {
                if (point)
                    --e10;
            } else if (digits < kKeptDigits) {
                m = m * 10 + static_cast<std::uint64_t>(d);
                ++digits;
                if (point)
                    --e10;
            } else if (!point) {
                ++e10;  // a digit cut off the end of the integer part
            }
        }
        if (any) {
            if (Lower(*p) == 'e') {
                const char* q = p + 1;
                const bool negativeExponent = *q == '-';
                if (*q == '+' || *q == '-')
                    ++q;
                if (IsDigit(*q)) {
                    long exponent = 0;
                    for (; IsDigit(*q); ++q)
                        exponent = std::min(exponent * 10 + (*q - '0'), kExponentCap);
                    e10 += negativeExponent ? -exponent : exponent;
                    p = q;
                }
            }
            stop = p;
            result = m == 0 ? sign * 0.0 : sign * Scale(m, e10, digits, range);
        }
    }
    if (end)
        *end = stop;
    if (outOfRange)
        *outOfRange = range;
    return result;
}

}  // namespace engine
