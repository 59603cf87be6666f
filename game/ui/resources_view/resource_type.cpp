/*
 * Converts resource types to names and back through one table indexed by enum value, so its order
 * must match the enum.
 */
#include "game/ui/resources_view/resource_type.hpp"

#include <array>

namespace Enums {
namespace {
constexpr std::array<std::string_view, 3> kNames = {"Money", "Resource2", "Resource3"};
}  // namespace

std::string_view ResourceTypeName(ResourceType type) {
    // A negative value becomes a huge index in this cast and so also yields "Unknown".
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

// Matching is exact, including case.
std::optional<ResourceType> ResourceTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<ResourceType>(i);
    return std::nullopt;
}

}  // namespace Enums
