// The saved store's text form: whatever the decoder accepts must survive an encode and a second
// decode unchanged, and encoding that again must give the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/storage/prefs_codec.hpp"

namespace {

// Floats compared by their bits: -0 must stay -0.
bool Same(const engine::PrefValue& a, const engine::PrefValue& b) {
    if (a.index() != b.index())
        return false;
    if (const auto* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return std::memcmp(f, &g, sizeof g) == 0;
    }
    return a == b;
}

bool Same(const engine::PrefsMap& a, const engine::PrefsMap& b) {
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || !Same(i->second, j->second))
            return false;
    return true;
}

[[noreturn]] void Fail(const char* what, const std::string& encoded) {
    std::fprintf(stderr, "%s\nencoded: %s\n", what, encoded.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::PrefsDecodeResult first =
        engine::DecodePrefs(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!first.values)
        return 0;
    const std::string encoded = engine::EncodePrefs(*first.values);
    const engine::PrefsDecodeResult second = engine::DecodePrefs(encoded);
    if (!second.values)
        Fail(("the encoder wrote what the decoder refuses: " + second.error).c_str(), encoded);
    if (!Same(*first.values, *second.values))
        Fail("values changed on the way through the encoder", encoded);
    if (engine::EncodePrefs(*second.values) != encoded)
        Fail("encoding the same values twice gave different bytes", encoded);
    return 0;
}
