// Child process for the kill test: saves ever-newer prefs into the folder given as argv[1] until
// it is killed. Prints one line once loaded so the parent can time its kill from the first save.
#include <cstdio>

#include "engine/storage/prefs_store.hpp"
#include "tests/engine/storage/save_loop_payload.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_save_loop DATA_DIR\n");
        return 2;
    }
    engine::PrefsStore store(argv[1]);
    std::puts("ready");
    std::fflush(stdout);
    // Bounded so a child the parent failed to kill still ends by itself.
    const std::int32_t first = store.GetInt("Counter") + 1;
    for (std::int32_t counter = first; counter < first + 100000; ++counter) {
        store.SetInt("Counter", counter);
        store.SetFloat("Ratio", engine::SaveLoopRatio(counter));
        store.SetString("Payload", engine::SaveLoopPayload(counter));
        if (!store.Save())
            return 1;
    }
    return 0;
}
