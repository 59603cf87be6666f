#include "app/native/autoplay_run.hpp"

#include "app/native/autoplay_bot.hpp"
#include "engine/render/render_system.hpp"

namespace app {

int RunAutoplay(engine::World& world, const BalanceData& balance, long outcomes, std::FILE* out,
                std::FILE* err, const std::function<void()>& afterFrame, Persona persona,
                std::uint64_t seed) {
    constexpr double kFrameSeconds = 1.0 / 60.0;
    // Nothing is drawn: the frames need no render list.
    world.Use<engine::RenderSystem>().SetBuildsList(false);
    AutoplayBot bot(world, balance, kFrameSeconds, persona, seed);
    long seen = 0;
    while (seen < outcomes) {
        if (world.application().QuitRequested()) {
            std::fprintf(err, "block-bastion: the game quit after %ld of %ld outcomes\n", seen,
                         outcomes);
            return 1;
        }
        world.Tick(kFrameSeconds);
        if (afterFrame)
            afterFrame();
        bot.AfterFrame();
        if (const auto outcome = bot.TakeOutcome()) {
            std::fprintf(out, "%s\n", OutcomeLine(*outcome).c_str());
            std::fflush(out);
            ++seen;
        }
        if (bot.Failure()) {
            std::fprintf(err, "block-bastion: autoplay: %s\n", bot.Failure()->c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace app
