#pragma once
// The start screen's word that saved progress was lost: shown when the saved store could use
// neither its file nor the backup (so play starts from first-run values), until the first tap
// anywhere. The tap itself goes on to whatever is under it.
#include "engine/core/behaviour.hpp"

namespace UI {

class SavedProgressNotice : public engine::Behaviour {
  public:
    // One message, on two lines so it reads on a phone.
    static constexpr const char* kFirstLine = "Saved progress could not be read.";
    static constexpr const char* kSecondLine = "A copy was kept; starting fresh.";

    void Update() override;
};

}  // namespace UI
