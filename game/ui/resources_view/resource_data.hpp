#pragma once
// One resource type's authored data: its price, icon sprite and mesh name. The wallet's view uses
// the type and the icon.
#include <string>

#include "game/ui/resources_view/resource_type.hpp"

namespace UI::ResourcesView {

class ResourceData {
  public:
    ResourceData(Enums::ResourceType type, int price, std::string resourceIcon,
                 std::string resourceMesh)
        : _type(type),
          _price(price),
          _resourceIcon(std::move(resourceIcon)),
          _resourceMesh(std::move(resourceMesh)) {}

    Enums::ResourceType Type() const { return _type; }
    int Price() const { return _price; }
    const std::string& ResourceIcon() const { return _resourceIcon; }
    const std::string& ResourceMesh() const { return _resourceMesh; }

  private:
    Enums::ResourceType _type;
    int _price;
    std::string _resourceIcon;
    std::string _resourceMesh;
};

}  // namespace UI::ResourcesView
