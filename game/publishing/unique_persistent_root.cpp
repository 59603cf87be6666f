/*
 * The first instance to wake records itself in a slot shared through the world; a later one finds
 * the slot taken and destroys its own object.
 */
#include "game/publishing/unique_persistent_root.hpp"

#include "engine/core/remembered_object.hpp"
#include "engine/core/world.hpp"

namespace Nimbrel::Scripts {

void UniquePersistentRoot::Awake() {
    auto& remembered = world().Use<engine::RememberedObject<UniquePersistentRoot>>().object;
    if (remembered) {
        world().Destroy(gameObject());
        return;
    }
    remembered = *this;
    world().DontDestroyOnLoad(gameObject());
}

}  // namespace Nimbrel::Scripts
