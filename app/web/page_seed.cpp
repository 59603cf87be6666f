#include "app/web/page_seed.hpp"

#include <emscripten.h>

// Up to 15 decimal digits, so the number is exact in a JavaScript double; anything else in the
// address is ignored. The fresh seed takes 53 random bits, all a double holds exactly.
// clang-format off
EM_JS(double, bb_page_seed, (), {
    var given = new URLSearchParams(location.search).get('seed');
    if (given !== null && /^[0-9]{1,15}$/.test(given)) return Number(given);
    var words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return words[0] * 2097152 + (words[1] >>> 11);
});
// clang-format on

namespace bb::web {

std::uint64_t PageSeed() {
    return static_cast<std::uint64_t>(bb_page_seed());
}

}  // namespace bb::web
