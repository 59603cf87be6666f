#include "engine/storage/prefs.hpp"

namespace engine {
namespace {

PrefsStore*& Bound() {
    static PrefsStore* store = nullptr;
    return store;
}

}  // namespace

PrefsStore* Prefs::Bind(PrefsStore* store) {
    PrefsStore* previous = Bound();
    Bound() = store;
    return previous;
}

PrefsStore& Prefs::Current() {
    static PrefsStore memoryOnly;
    PrefsStore* bound = Bound();
    return bound ? *bound : memoryOnly;
}

}  // namespace engine
