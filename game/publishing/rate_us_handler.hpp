#pragma once
// The rating prompt's two stored values.

namespace Nimbrel::Scripts {

class RateUsHandler {
  public:
    static constexpr const char* NeverShowPopupKey = "NeverShowPopup";
    static constexpr const char* NumberOfSessionsKey = "NumberOfSessions";

    static bool NeverShowPopup();
    static void SetNeverShowPopup(bool value);
    // Victories since the prompt was last due; a stored count below 0 reads (and is stored) as 0.
    static int NumberOfSessions();
    static void SetNumberOfSessions(int value);
};

}  // namespace Nimbrel::Scripts
