#pragma once
// One counter of the wallet's view: an icon and the shown count, which may lag the wallet while
// reward icons are still flying in. With auto-hide it is hidden while the count is 0 or less.
#include <optional>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/resources_view/resource_data.hpp"

namespace UI::ResourcesView {

class ResourceViewElement : public engine::Behaviour {
  public:
    static constexpr float kIconPop = 1.15f;

    struct Links {
        engine::Ref<engine::Text> resourceCountText;
        engine::Ref<engine::Image> resourceIcon;
    };
    void Link(const Links& links) { _links = links; }

    void Init(const std::optional<ResourceData>& resourceData, bool autoHide);
    void SetIcon();
    void UpdateResourceCount();
    void AddResource(int value);
    void SubtractResource(int value);
    void SetResourceCount(int value);
    void ScaleIcon();
    void RefreshText();
    void SetCanvasShow(bool force);

    // Only after Init with data.
    Enums::ResourceType Type() const { return _resourceData->Type(); }
    bool HasData() const { return _resourceData.has_value(); }
    // Where the icon's centre is drawn, in screen pixels: what flying icons aim for.
    engine::Vec2 ResourceIconPosition() const;
    int CurrentResourceCount() const { return _currentResourceCount; }
    engine::Image& ResourceIcon() const { return *_links.resourceIcon; }
    const engine::Text& ResourceCountText() const { return *_links.resourceCountText; }

  private:
    Links _links;
    int _currentResourceCount = 0;
    std::optional<ResourceData> _resourceData;
    bool _autoHide = false;
};

}  // namespace UI::ResourcesView
