/*
 * Connects the three buttons to their actions and shows the popup once it has its addresses. The
 * accept button raises Accepted, whose callback is supplied through Init, while the two policy
 * buttons go through the world's PageOpener and leave the popup open.
 */
#include "game/publishing/my_policies_pop_up.hpp"

#include <utility>

#include "engine/core/world.hpp"
#include "game/publishing/page_opener.hpp"

namespace Nimbrel::Scripts {

void MyPoliciesPopUp::Awake() {
    _buttonLinks.Add(_links.acceptButton->OnClick.Add<&MyPoliciesPopUp::Accept>(this));
    _buttonLinks.Add(
        _links.privacyPolicyButton->OnClick.Add<&MyPoliciesPopUp::OpenPrivacyPolicy>(this));
    _buttonLinks.Add(
        _links.termsOfUseButton->OnClick.Add<&MyPoliciesPopUp::OpenTermsOfService>(this));
}

void MyPoliciesPopUp::Init(const std::string& privacyPolicyURL,
                           const std::string& termsOfServiceURL, std::function<void()> accept) {
    _privacyPolicyURL = privacyPolicyURL;
    _termsOfServiceURL = termsOfServiceURL;
    _acceptLink = Accepted.Subscribe(std::move(accept));
    // Shown last, so that the addresses and the accept callback are in place before a button can
    // be tapped.
    _links.content->SetActive(true);
}

void MyPoliciesPopUp::OpenPrivacyPolicy() {
    world().Use<PageOpener>().Open("privacy policy", _privacyPolicyURL);
}

void MyPoliciesPopUp::OpenTermsOfService() {
    world().Use<PageOpener>().Open("terms of service", _termsOfServiceURL);
}

}  // namespace Nimbrel::Scripts
