#pragma once
// Counts victories towards the rating prompt ("NumberOfSessions" in the store).

namespace Nimbrel::Scripts {

class RateUsManager {
  public:
    static constexpr const char* NumberOfSessionsKey = "NumberOfSessions";
    static void IncreaseNumberOfSessions();
    static int NumberOfSessions();
};

}  // namespace Nimbrel::Scripts
