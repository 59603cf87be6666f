/*
 * Steps the game at a fixed 60 frames a second with nothing drawn and lets the bot play until the
 * requested number of outcomes is printed. In each pass the world ticks, the caller's hook runs,
 * the bot reads the frame and gives input for the next one, and a decided outcome goes to the
 * output and to the effort counter. A quit request, that counter or the bot's own failure ends the
 * run early, with a message and status 1.
 */
#include "app/native/autoplay_run.hpp"

#include "app/native/autoplay_bot.hpp"
#include "engine/render/render_system.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace app {
namespace {

// The outcomes and game time spent on the level being played since the last win.
class LevelEffort {
  public:
    LevelEffort(double frameSeconds, const AutoplayLimits& limits)
        : frameSeconds_(frameSeconds), limits_(limits) {}

    // Counts a loss against the current level. A win clears the count and starts the clock for the
    // next level; a loss on another catalogue index starts a new count from the previous outcome.
    // After a win at frame 3000 and a loss on the next level at 4000, since_ is 3000 and tries_ is
    // 1.
    void Outcome(const app::Outcome& outcome) {
        const bool won = outcome.result == game::dev::LevelResult::Won;
        if (won || outcome.index != index_) {
            // A new level began when the outcome before this one was decided.
            index_ = outcome.index;
            level_ = outcome.level;
            tries_ = 0;
            since_ = won ? outcome.frames : last_;
        }
        if (!won)
            ++tries_;
        last_ = outcome.frames;
    }
    // Why the run gives up at `frame`, if it does.
    std::optional<std::string> GiveUp(std::int64_t frame) const {
        const double minutes = static_cast<double>(frame - since_) * frameSeconds_ / 60;
        // By default the 25th loss gives up, as does passing 1800 seconds, about 108000 frames. A
        // restart by the bot yields no outcome, so only the time limit bounds those attempts.
        if (tries_ < limits_.triesPerLevel && minutes * 60 <= limits_.secondsPerLevel)
            return std::nullopt;
        char text[160];
        std::snprintf(text, sizeof text,
                      "gave up on level %d (catalogue index %d): %d tries and %.0f game minutes "
                      "without a win",
                      level_, index_, tries_, minutes);
        return std::string(text);
    }

  private:
    double frameSeconds_;
    AutoplayLimits limits_;
    int index_ = -1;
    int level_ = 0;
    int tries_ = 0;
    std::int64_t since_ = 0;
    std::int64_t last_ = 0;
};

}  // namespace

int RunAutoplay(engine::World& world, const BalanceData& balance, long outcomes, std::FILE* out,
                std::FILE* err, const std::function<void()>& afterFrame, Persona persona,
                std::uint64_t seed, const AutoplayLimits& limits) {
    constexpr double kFrameSeconds = 1.0 / 60.0;
    // Nothing is drawn: the frames need no render list.
    world.Use<engine::RenderSystem>().SetBuildsList(false);
    AutoplayBot bot(world, balance, kFrameSeconds, persona, seed);
    long seen = 0;
    LevelEffort effort(kFrameSeconds, limits);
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
            // Flushed line by line, so a reader sees each outcome while the run goes on.
            std::fflush(out);
            ++seen;
            effort.Outcome(*outcome);
        }
        if (const auto reason = effort.GiveUp(world.time().frameCount())) {
            std::fprintf(err, "block-bastion: autoplay: %s\n", reason->c_str());
            return 1;
        }
        if (bot.Failure()) {
            std::fprintf(err, "block-bastion: autoplay: %s\n", bot.Failure()->c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace app
