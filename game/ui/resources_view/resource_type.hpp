#pragma once
// The kinds of resource the wallet keeps.
#include <optional>
#include <string_view>

namespace Enums {

enum class ResourceType { Money = 0, Resource2 = 1, Resource3 = 2 };

// "Money", "Resource2", "Resource3": the save keys and the names content files use.
std::string_view ResourceTypeName(ResourceType type);
std::optional<ResourceType> ResourceTypeFromName(std::string_view name);

}  // namespace Enums
