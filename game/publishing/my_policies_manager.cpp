/*
 * Start either accepts at once, leaves without asking, or shows the popup and waits for its
 * callback. Accept stores both acceptances and goes on to Close, which raises OnPoliciesAccepted
 * before it destroys the popup and the manager's object.
 */
#include "game/publishing/my_policies_manager.hpp"

#include "engine/core/world.hpp"
#include "game/common/instantiate_with.hpp"
#include "game/publishing/my_build_settings.hpp"
#include "game/publishing/my_policies_handler.hpp"
#include "game/publishing/my_policies_pop_up.hpp"

namespace Nimbrel::Scripts {

void MyPoliciesManager::Start() {
    if (!_links.android) {
        Accept();
        return;
    }
    // This way out stores nothing and does not raise OnPoliciesAccepted.
    if (!world().Use<BuildFlags>().policies) {
        world().Destroy(gameObject());
        return;
    }
    // Accept runs even though both values are stored, so that OnPoliciesAccepted is raised on this
    // start too.
    if (IsPoliciesAccepted()) {
        Accept();
        return;
    }
    MyPoliciesPopUp* popUp =
        &InstantiateWith<MyPoliciesPopUp>(world(), _links.policiesPopUpPrefab, &transform());
    _currentPopUp = *popUp;
    // The callback reaches the manager through a Ref, so an acceptance that comes after the
    // manager is gone does nothing.
    engine::Ref<MyPoliciesManager> self = *this;
    popUp->Init(_links.privacyPolicyURL, _links.termsOfServictyURL, [self] {
        if (MyPoliciesManager* manager = self.Get())
            manager->Accept();
    });
}

MyPoliciesPopUp* MyPoliciesManager::CurrentPopUp() const {
    return _currentPopUp.Get();
}

bool MyPoliciesManager::IsPoliciesAccepted() {
    return MyPoliciesHandler::PrivacyPolicyAccepted() &&
           MyPoliciesHandler::TermsOfServiceAccepted();
}

void MyPoliciesManager::Accept() {
    MyPoliciesHandler::SetPrivacyPolicyAccepted(true);
    MyPoliciesHandler::SetTermsOfServiceAccepted(true);
    Close();
}

void MyPoliciesManager::Close() {
    if (!OnPoliciesAccepted.Empty())
        OnPoliciesAccepted.Raise();
    // The Ref is empty when Accept was reached without showing a popup.
    if (MyPoliciesPopUp* popUp = _currentPopUp.Get())
        world().Destroy(popUp->gameObject());
    world().Destroy(gameObject());
}

}  // namespace Nimbrel::Scripts
