/*
 * Plays one simulated player through the level catalogue in a world of its own and collects one
 * JSON line per finished level. The loop ticks the world, lets the bot act, turns outcomes and
 * restarts into attempts, and only then looks whether a new level has begun. That order matters:
 * an attempt is charged to the entry it was played under before the entry is replaced. A quit or a
 * stuck game sets the failure and keeps the lines gathered so far.
 */
#include "app/native/campaign.hpp"

#include <cstdio>

#include "app/native/autoplay_bot.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "game/config/running_config.hpp"
#include "game/scene/game_content.hpp"
#include "game/scene/game_scenes.hpp"

namespace app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// How a level stood when it started.
struct Entry {
    int level = 0;
    int balance = 0;
    int power = 0;
    int money = 0;
    std::int64_t frame = 0;
};

// Writes the level as it stood at entry together with how it ended; a null `win` means the
// attempts ran out. The time spans all attempts: entry at frame 100 and end at frame 1608 give
// 1508 / 60, printed as 25.13.
void AppendLine(std::string& lines, const CampaignPlan& plan, const Entry& entry, int attempts,
                const Outcome* win, std::int64_t endFrame) {
    // Held as text because the JSON value is either a number or a bare null, placed in the line
    // without quotes.
    char turns[16] = "null", kills[16] = "null";
    if (win) {
        std::snprintf(turns, sizeof turns, "%d", win->turns);
        std::snprintf(kills, sizeof kills, "%d", win->kills);
    }
    char line[320];
    std::snprintf(line, sizeof line,
                  R"({"persona":"%s","seed":%llu,"level":%d,"attempts":%d,"won":%s,"turns":%s,)"
                  R"("kills":%s,"balance":%d,"upgrades":{"power":%d,"money":%d},"seconds":%.2f})"
                  "\n",
                  PersonaName(plan.persona), static_cast<unsigned long long>(plan.seed),
                  entry.level, attempts, win ? "true" : "false", turns, kills, entry.balance,
                  entry.power, entry.money,
                  static_cast<double>(endFrame - entry.frame) * kFrameSeconds);
    lines += line;
}

}  // namespace

CampaignResult PlayCampaign(const CampaignPlan& plan, game::GameContent& content) {
    CampaignResult result;
    engine::World world;  // a new player: its store is memory only
    world.random().Seed(plan.seed);
    if (plan.screen)
        world.screen().SetSize(plan.screen->width, plan.screen->height);
    world.Use<engine::RenderSystem>().SetBuildsList(false);
    game::StartGame(world, content);
    BalanceData& balance = world.Use<game::RunningConfig>().Balance();
    AutoplayBot bot(world, balance, kFrameSeconds, plan.persona, plan.seed);

    const SceneData& scene = content.config.sceneData;
    const engine::PrefsStore& store = world.prefs().store();
    // The target is a number of wins: 40 levels with 2 passes need 80.
    const long levels = static_cast<long>(content.flow.levels.size()) * plan.passes;
    std::optional<Entry> entry;
    int attempts = 0;
    int restarts = 0;
    for (long won = 0; won < levels;) {
        if (world.application().QuitRequested()) {
            result.failure = "the game quit";
            break;
        }
        world.Tick(kFrameSeconds);
        bot.AfterFrame();
        const auto outcome = bot.TakeOutcome();
        // The bot only keeps a running total, so a restart shows as a change since the last frame.
        const bool restarted = bot.Restarts() != restarts;
        restarts = bot.Restarts();
        if ((outcome || restarted) && entry) {
            ++attempts;
            const bool win = outcome && outcome->result == game::dev::LevelResult::Won;
            // With a cap of 20, a win on attempt 20 is written as won and the campaign goes on; a
            // loss there is written with nulls and ends it, leaving the failure unset.
            if (win || attempts == plan.attempts)
                AppendLine(result.lines, plan, *entry, attempts, win ? &*outcome : nullptr,
                           world.time().frameCount());
            if (!win && attempts == plan.attempts)
                break;
            won += win;
        }
        // A win moves the level number on at once; the next level starts when it is loaded.
        const game::dev::LevelSeen& seen = bot.View().level;
        // The entry is taken once per level number, so a retry of the same level keeps its first
        // balance, upgrades and start frame.
        if (seen.present && seen.result == game::dev::LevelResult::Playing &&
            (!entry || entry->level != seen.number)) {
            entry = Entry{
                seen.number, balance.Balance(), store.GetInt(scene._countTowersPowerUpgradeKEY),
                store.GetInt(scene._countaddedMoneyPercentKEY), world.time().frameCount()};
            attempts = 0;
        }
        if (bot.Failure()) {
            result.failure = *bot.Failure();
            break;
        }
    }
    return result;
}

}  // namespace app
