/*
 * ResolveDataDir feeds the environment to ChooseDataDir, which returns at the first usable
 * candidate, so the order of its tests is the precedence and the choice depends on its arguments
 * alone.
 */
#include "engine/storage/data_dir.hpp"

#include <cstdlib>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr const char* kAppFolder = "block-bastion";

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

std::filesystem::path ChooseDataDir(const std::optional<std::filesystem::path>& override,
                                    const char* xdgDataHome, const char* home) {
    // The override is returned as given, without kAppFolder appended: /x means /x itself, not a
    // folder inside it.
    if (override && !override->empty())
        return *override;
    if (IsSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / kAppFolder;
    if (IsSet(home))
        return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    Log::Warning("Data folder: neither XDG_DATA_HOME nor HOME is set; using ./block-bastion");
    return kAppFolder;
}

std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& override) {
    return ChooseDataDir(override, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace engine
