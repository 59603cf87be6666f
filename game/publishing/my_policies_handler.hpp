/*
 * Gives static access to two preference keys and holds no state of its own, so a read goes to the
 * preferences each time.
 */
#pragma once
// The player's two stored policy acceptances.

namespace Nimbrel::Scripts {

class MyPoliciesHandler {
  public:
    static constexpr const char* PrivacyPolicyAcceptedKey = "PrivacyPolicyAccepted";
    // Stored acceptances are found by this exact string; changing it would lose those already
    // saved.
    static constexpr const char* TermsOfServiceAcceptedKey = "TermOfServiceAccepted";

    static bool PrivacyPolicyAccepted();
    static void SetPrivacyPolicyAccepted(bool value);
    static bool TermsOfServiceAccepted();
    static void SetTermsOfServiceAccepted(bool value);
};

}  // namespace Nimbrel::Scripts
