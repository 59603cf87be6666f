#pragma once
// The consent popup: an accept button and two buttons that open the policy pages. It closes only
// through acceptance.
#include <functional>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/connection_list.hpp"
#include "engine/events/owned_event.hpp"
#include "game/ui/my_button.hpp"

namespace Nimbrel::Scripts {

class MyPoliciesPopUp : public engine::Behaviour {
  public:
    engine::OwnedEvent<MyPoliciesPopUp> Accepted;

    struct Links {
        engine::Ref<engine::GameObject> content;  // inactive until Init
        engine::Ref<MyButton> acceptButton;
        engine::Ref<MyButton> privacyPolicyButton;
        engine::Ref<MyButton> termsOfUseButton;
    };
    void Link(const Links& links) { _links = links; }

    void Awake() override;
    // Keeps the two addresses, subscribes `accept` to Accepted and shows the content.
    void Init(const std::string& privacyPolicyURL, const std::string& termsOfServiceURL,
              std::function<void()> accept);

    MyButton& AcceptButton() const { return *_links.acceptButton; }
    MyButton& PrivacyPolicyButton() const { return *_links.privacyPolicyButton; }
    MyButton& TermsOfUseButton() const { return *_links.termsOfUseButton; }
    bool ContentShown() const { return _links.content->activeSelf(); }

  private:
    void Accept() { Accepted.Raise(); }
    void OpenPrivacyPolicy();
    void OpenTermsOfService();

    Links _links;
    std::string _privacyPolicyURL, _termsOfServiceURL;
    engine::ConnectionList _buttonLinks;
    engine::ScopedConnection _acceptLink;
};

}  // namespace Nimbrel::Scripts
