#pragma once
// The consent prompt, once per install: accepted at once off Android; otherwise, when the
// Policies build flag is on and the two acceptances are not both stored, the popup asks for them.
// It ends by removing its own object.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/template.hpp"
#include "engine/events/owned_event.hpp"
#include "game/common/singleton.hpp"

namespace Nimbrel::Scripts {

class MyPoliciesPopUp;

class MyPoliciesManager : public Singleton<MyPoliciesManager> {
  public:
    engine::OwnedEvent<MyPoliciesManager> OnPoliciesAccepted;

    struct Links {
        engine::Template policiesPopUpPrefab;
        bool iOS = false;  // not read
        bool android = false;
        std::string privacyPolicyURL;
        std::string termsOfServictyURL;
    };
    void Link(const Links& links) { _links = links; }

    void Start() override;

    static bool IsPoliciesAccepted();
    MyPoliciesPopUp* CurrentPopUp() const;

  private:
    void Accept();
    void Close();

    Links _links;
    engine::Ref<MyPoliciesPopUp> _currentPopUp;
};

}  // namespace Nimbrel::Scripts
