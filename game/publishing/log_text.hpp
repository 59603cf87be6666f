#pragma once
// How the publishing log lines print values: booleans as "True" and "False", seconds as a plain
// number ("12", not "12.000000").
#include <cstdio>
#include <string>

namespace Nimbrel::Scripts {

inline const char* LogText(bool value) {
    return value ? "True" : "False";
}

inline std::string LogText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

}  // namespace Nimbrel::Scripts
