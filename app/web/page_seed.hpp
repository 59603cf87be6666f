#pragma once
// The seed of the page's world: the one the address gives (?seed=N, for tests and bug reports),
// otherwise a fresh one from the browser's cryptographic source, so no two visits deal the same
// figures.
#include <cstdint>

namespace bb::web {

std::uint64_t PageSeed();

}  // namespace bb::web
