// Child process for the kill test: saves ever-newer prefs into the folder given as argv[1] until
// it is killed. Prints "ready" once loaded so the parent can time its kill from the first save.
// With --autosave it never calls Save(): a world bound to the store ticks on the fake clock and
// writes by itself, and after each frame that left nothing unsaved the loop prints
// "saved <counter>", a promise the parent checks after the kill; it says "ready" after its first
// promise, so every kill lands after an autosave.
#include <cstdio>
#include <cstring>

#include "engine/core/world.hpp"
#include "engine/storage/prefs.hpp"
#include "tests/engine/storage/save_loop_payload.hpp"

namespace {

constexpr std::int32_t kRounds = 100000;  // so a child the parent failed to kill still ends

void Fill(engine::PrefsStore& store, std::int32_t counter) {
    store.SetInt("Counter", counter);
    store.SetFloat("Ratio", engine::SaveLoopRatio(counter));
    store.SetString("Payload", engine::SaveLoopPayload(counter));
}

int SaveExplicitly(engine::PrefsStore& store, std::int32_t first) {
    for (std::int32_t counter = first; counter < first + kRounds; ++counter) {
        Fill(store, counter);
        if (!store.Save())
            return 1;
    }
    return 0;
}

int LeaveItToTheWorld(engine::PrefsStore& store, std::int32_t first) {
    engine::World world;
    engine::ScopedPrefsBinding binding(world, store);
    bool promised = false;
    for (std::int32_t counter = first; counter < first + kRounds; ++counter) {
        Fill(engine::Prefs::Current(), counter);
        world.Tick(1.0 / 60);
        if (!store.HasUnsavedChanges()) {
            std::printf(promised ? "saved %d\n" : "saved %d\nready\n", counter);
            std::fflush(stdout);
            promised = true;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool autosave = argc == 3 && std::strcmp(argv[2], "--autosave") == 0;
    if (argc != 2 && !autosave) {
        std::fprintf(stderr, "usage: prefs_save_loop DATA_DIR [--autosave]\n");
        return 2;
    }
    engine::PrefsStore store(argv[1]);
    if (!autosave) {
        std::puts("ready");
        std::fflush(stdout);
    }
    const std::int32_t first = store.GetInt("Counter") + 1;
    return autosave ? LeaveItToTheWorld(store, first) : SaveExplicitly(store, first);
}
