// The browser build's strtod family: ReadDecimal instead of the C library's long-double
// arithmetic, which WebAssembly has to emulate (JSON numbers are read with strtod). The whole
// family is here, as the library keeps its members together: linking its copy of any one of
// them would bring them all, and clash with these.
#ifdef __EMSCRIPTEN__
#include <locale.h>

#include <cerrno>
#include <cmath>

#include "engine/core/decimal.hpp"

extern "C" {

double strtod(const char* text, char** end) {
    const char* stop = text;
    bool outOfRange = false;
    const double value = engine::ReadDecimal(text, &stop, &outOfRange);
    if (outOfRange)
        errno = ERANGE;
    if (end)
        *end = const_cast<char*>(stop);
    return value;
}

float strtof(const char* text, char** end) {
    const double value = strtod(text, end);
    const auto narrowed = static_cast<float>(value);
    if (std::isinf(narrowed) && !std::isinf(value))
        errno = ERANGE;
    return narrowed;
}

long double strtold(const char* text, char** end) {
    return strtod(text, end);
}

double strtod_l(const char* text, char** end, locale_t) {
    return strtod(text, end);
}

float strtof_l(const char* text, char** end, locale_t) {
    return strtof(text, end);
}

long double strtold_l(const char* text, char** end, locale_t) {
    return strtod(text, end);
}

}  // extern "C"
#endif  // __EMSCRIPTEN__
