#include "engine/storage/utf8.hpp"

namespace engine {

bool IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p++;
        if (lead < 0x80)
            continue;
        int extra = 0;
        // The first continuation byte's range rules out overlong forms, surrogates and values
        // past U+10FFFF; later continuation bytes only need the 10xxxxxx shape.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            if (lead == 0xE0)
                low = 0xA0;
            if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            if (lead == 0xF0)
                low = 0x90;
            if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (end - p < extra)
            return false;
        if (*p < low || *p > high)
            return false;
        for (int i = 1; i < extra; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += extra;
    }
    return true;
}

}  // namespace engine
