#pragma once
// Reading decimal numbers without the C library's strtod: in WebAssembly that one computes in
// 128-bit long doubles, which are emulated in software there and weigh 6 KB of the page.
namespace engine {

// Reads a number from `text` as strtod does in the "C" locale, except that hexadecimal numbers
// are not read (only the 0 before the x is): leading white space, a sign, then digits with at
// most one point and an optional exponent, or "inf", "infinity" or "nan" in any case. Returns
// the nearest double, correctly rounded for up to 19 significant digits (more are cut, not
// rounded); `*end` points past what was read, or at `text` when nothing was. A number too
// large gives infinity and one too small a zero, both with `*outOfRange` set.
double ReadDecimal(const char* text, const char** end, bool* outOfRange);

}  // namespace engine
