/*
 * Checks a web address and hands it to a launcher as a program argument. Open asks
 * UrlRefusalReason first: a refusal is logged and returns false, and only an address that passes
 * reaches the launcher, unchanged.
 */
#include "engine/services/url_opener.hpp"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/services/detached_spawner.hpp"

namespace engine {
namespace {

constexpr std::string_view kScheme = "https://";

bool IsUriCharacter(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

bool StartsWithScheme(std::string_view url) {
    if (url.size() < kScheme.size())
        return false;
    for (size_t i = 0; i < kScheme.size(); ++i) {
        const char c = url[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != kScheme[i])
            return false;
    }
    return true;
}

// Quoted and escaped, so a hostile address cannot forge log lines.
std::string ForLog(std::string_view url) {
    return nlohmann::json(url).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::optional<std::string_view> UrlRefusalReason(std::string_view url) {
    if (!StartsWithScheme(url))
        return "only https:// addresses are opened";
    for (char c : url)
        if (!IsUriCharacter(c))
            return "contains a character not allowed in an address";
    const std::string_view rest = url.substr(kScheme.size());
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
        return "has no host";
    return std::nullopt;
}

// std::function needs a copyable callable, so the spawner sits behind a shared_ptr that copies of
// the launcher share and keep alive.
UrlOpener::UrlOpener()
    : UrlOpener([spawner = std::make_shared<DetachedSpawner>()](
                    const std::vector<std::string>& argv) { return spawner->Spawn(argv); }) {}

UrlOpener::UrlOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

bool UrlOpener::Open(std::string_view url) {
    if (const auto reason = UrlRefusalReason(url)) {
        Log::Warning("UrlOpener: refused " + ForLog(url) + ": " + std::string(*reason));
        return false;
    }
    return launcher_({std::string(kOpenerProgram), std::string(url)});
}

}  // namespace engine
