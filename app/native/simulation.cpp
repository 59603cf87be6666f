#include "app/native/simulation.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

#include "app/native/campaign.hpp"
#include "engine/core/log.hpp"
#include "game/content/content_error.hpp"
#include "game/scene/game_content.hpp"

namespace app {
namespace {

std::vector<CampaignPlan> Plans(const SimulateOptions& o, const std::optional<ScreenSize>& screen) {
    std::vector<CampaignPlan> plans;
    for (Persona persona : o.personas)
        for (std::uint64_t seed = o.firstSeed;; ++seed) {
            if ((seed - o.firstSeed) % static_cast<std::uint64_t>(o.shards) ==
                static_cast<std::uint64_t>(o.shard - 1))
                plans.push_back({persona, seed, o.attempts, o.passes, screen});
            if (seed == o.lastSeed)
                break;
        }
    return plans;
}

// How long a persona's campaign plays, as a rank: a saver retries the hard levels most, a random
// player next, the planner least (game time over a default report: about 1.6, 1.3, 1.1 and 1).
int CostRank(Persona persona) {
    switch (persona) {
        case Persona::Saver:
            return 0;
        case Persona::Random:
            return 1;
        case Persona::Casual:
            return 2;
        case Persona::Planner:
            break;
    }
    return 3;
}

// The order the workers take campaigns in: the longest first, so that the last to finish are
// short ones and no thread is left playing a long campaign alone at the end.
std::vector<std::size_t> LongestFirst(const std::vector<CampaignPlan>& plans) {
    std::vector<std::size_t> order(plans.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return CostRank(plans[a].persona) < CostRank(plans[b].persona);
    });
    return order;
}

// Campaigns finished by the workers, handed to the writer in order.
class Results {
  public:
    explicit Results(std::size_t count) : results_(count), done_(count, false) {}

    void Put(std::size_t i, CampaignResult result) {
        {
            std::lock_guard lock(mutex_);
            results_[i] = std::move(result);
            done_[i] = true;
        }
        ready_.notify_all();
    }
    CampaignResult Take(std::size_t i) {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return done_[i]; });
        return std::move(results_[i]);
    }

  private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<CampaignResult> results_;
    std::vector<bool> done_;
};

}  // namespace

int RunSimulation(const SimulateOptions& options, const std::string& contentDir,
                  const std::optional<ScreenSize>& screen, std::FILE* out, std::FILE* err) {
    try {
        game::LoadGameContent(contentDir);
    } catch (const game::ContentError& e) {
        std::fprintf(err, "block-bastion: bad content: %s\n", e.what());
        return 2;
    }
    const std::vector<CampaignPlan> plans = Plans(options, screen);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t jobs = std::min<std::size_t>(
        plans.size(), options.jobs > 0 ? static_cast<std::size_t>(options.jobs) : cores);

    const std::vector<std::size_t> order = LongestFirst(plans);
    Results results(plans.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (std::size_t j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            // Each thread logs on its own terms; the game's notes would drown the lines.
            engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
            for (std::size_t n; (n = next.fetch_add(1)) < plans.size();) {
                const std::size_t i = order[n];
                // Each world changes its content's balance, so each gets its own copy.
                try {
                    game::GameContent content = game::LoadGameContent(contentDir);
                    results.Put(i, PlayCampaign(plans[i], content));
                } catch (const game::ContentError& e) {
                    results.Put(i, {{}, std::string("bad content: ") + e.what()});
                }
            }
        });

    int status = 0;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const CampaignResult result = results.Take(i);
        std::fputs(result.lines.c_str(), out);
        std::fflush(out);
        if (result.failure) {
            std::fprintf(err, "block-bastion: simulate: %s seed %llu: %s\n",
                         PersonaName(plans[i].persona),
                         static_cast<unsigned long long>(plans[i].seed), result.failure->c_str());
            status = 1;
        }
    }
    for (std::thread& worker : workers)
        worker.join();
    return status;
}

}  // namespace app
