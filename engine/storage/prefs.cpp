/*
 * Looks the current world up on each call, so static calls follow a change of world.
 */
#include "engine/storage/prefs.hpp"

#include "engine/core/world.hpp"

namespace engine {

WorldPrefs& Prefs::Holder() {
    if (World* world = World::Current())
        return world->prefs();
    // Built on the thread's first call without a world, kept until it ends.
    thread_local WorldPrefs withoutWorld;
    return withoutWorld;
}

bool Prefs::Save() {
    if (World* world = World::Current())
        return world->prefs().Save(world->time().RealtimeExact());
    return Current().Save();
}

ScopedPrefsBinding::ScopedPrefsBinding(World& world, PrefsStore& store)
    : holder_(world.prefs()), previous_(holder_.Bind(&store)) {}

}  // namespace engine
