/*
 * Keeps each acceptance in Prefs as an integer, 1 for accepted and 0 for not. A missing key reads
 * as 0, and a stored value other than 1 also counts as not accepted.
 */
#include "game/publishing/my_policies_handler.hpp"

#include "engine/storage/prefs.hpp"

namespace Nimbrel::Scripts {

bool MyPoliciesHandler::PrivacyPolicyAccepted() {
    return engine::Prefs::GetInt(PrivacyPolicyAcceptedKey, 0) == 1;
}
void MyPoliciesHandler::SetPrivacyPolicyAccepted(bool value) {
    engine::Prefs::SetInt(PrivacyPolicyAcceptedKey, value ? 1 : 0);
}
bool MyPoliciesHandler::TermsOfServiceAccepted() {
    return engine::Prefs::GetInt(TermsOfServiceAcceptedKey, 0) == 1;
}
void MyPoliciesHandler::SetTermsOfServiceAccepted(bool value) {
    engine::Prefs::SetInt(TermsOfServiceAcceptedKey, value ? 1 : 0);
}

}  // namespace Nimbrel::Scripts
