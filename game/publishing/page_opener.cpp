/*
 * Passes an address to the installed opener, or logs why it could not. The address is checked
 * first, so a missing one is warned about even when no opener is installed.
 */
#include "game/publishing/page_opener.hpp"

#include "engine/core/log.hpp"
#include "engine/services/url_opener.hpp"

namespace Nimbrel::Scripts {

bool PageOpener::Open(std::string_view page, const std::string& url) {
    if (url.empty()) {
        engine::Log::Warning("No address is set for the " + std::string(page) + " page");
        return false;
    }
    if (!_opener) {
        engine::Log::Info("No browser in this build; the " + std::string(page) +
                          " page is not opened");
        return false;
    }
    // The opener may still refuse the address, so its own answer is returned.
    return _opener->Open(url);
}

}  // namespace Nimbrel::Scripts
