#include "engine/storage/world_prefs.hpp"

namespace engine {
namespace {

// Frame times are sums of fractions like 1/60: sixty of them may fall a hair short of 1.
constexpr double kClockSlack = 1e-9;

}  // namespace

PrefsStore* WorldPrefs::Bind(PrefsStore* store) {
    PrefsStore* previous = bound_;
    bound_ = store;
    return previous;
}

void WorldPrefs::EndOfFrame(double realtime, bool quitRequested) {
    PrefsStore& current = store();
    if (!current.HasUnsavedChanges())
        return;
    if (!quitRequested && realtime - lastWrite_ < kAutosaveSeconds - kClockSlack)
        return;
    lastWrite_ = realtime;
    current.SavePending();
}

bool WorldPrefs::Save(double realtime) {
    if (realtime - lastWrite_ < kAutosaveSeconds - kClockSlack)
        return true;  // the autosave has it within the second
    lastWrite_ = realtime;
    return store().Save();
}

}  // namespace engine
