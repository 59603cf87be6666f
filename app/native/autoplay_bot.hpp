#pragma once
// A player for the headless game. After every frame it looks at the game as a player sees it
// (the same values the state snapshot shows) and answers through the engine's input only: it
// presses PLAY, first buying an upgrade if its persona does, drags each offered figure onto the
// cell its persona picks (or the one the first-play lesson points at), and after an outcome
// presses CONTINUE or TRY AGAIN. It waits for the game by watching
// whether input is open and which windows and buttons show. Each outcome is handed out once,
// and a turn (or any wait) that lasts 10 minutes of game time stops it with a failure. Reading
// and acting reuse the bot's buffers: a steady frame allocates nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/native/persona_policy.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_report.hpp"
#include "game/observation/player_view.hpp"

class BalanceData;

namespace app {

struct Outcome {
    int level = 0;  // the number shown for the level
    int index = 0;  // in the catalogue
    game::dev::LevelResult result = game::dev::LevelResult::Won;
    int turns = 0;
    int kills = 0;
    int balance = 0;
    std::int64_t frames = 0;  // the game's frame count when it was decided
};

// {"level":1,"index":0,"result":"won","turns":9,"kills":12,"balance":170,"frames":5230}
std::string OutcomeLine(const Outcome& outcome);

class AutoplayBot {
  public:
    // Game time after which a wait counts as stuck.
    static constexpr double kStuckSeconds = 600;

    // `seed` seeds the persona's own chances (the planner and the saver use none).
    AutoplayBot(engine::World& world, const BalanceData& balance, double frameSeconds,
                Persona persona = Persona::Planner, std::uint64_t seed = 0);

    // Looks at the frame just played and gives its input for the next one.
    void AfterFrame();

    // The outcome decided in the frame just played, once.
    std::optional<Outcome> TakeOutcome();
    // Set once the game has stopped moving on; the bot does nothing more.
    const std::optional<std::string>& Failure() const { return failure_; }
    // Times it gave a level up with the restart button (its figure fitted nowhere): a lost
    // attempt a player would count, though the game decides no outcome.
    int Restarts() const { return restarts_; }
    // As last read: the status after every frame, the controls when the bot last made a move.
    const game::dev::PlayerView& View() const { return view_; }

  private:
    struct Step {
        engine::InputKind kind = engine::InputKind::PointerMove;
        engine::Vec2 at;  // engine pixels, origin bottom-left
    };
    static constexpr std::size_t kMaxSteps = 16;

    void Track();
    void Watch();
    void Decide();
    bool Tap(game::dev::Button button);
    bool BuyUpgrade();
    std::optional<game::dev::CellSeen> DropCell();
    bool DragFigure();
    void Queue(engine::InputKind kind, const game::dev::ScreenSpot& at);
    void PlayStep();

    engine::World& world_;
    game::dev::ViewSources game_;
    const BalanceData& balance_;
    std::int64_t stuckFrames_;
    PersonaPolicy policy_;
    game::dev::PlayerView view_;

    std::array<Step, kMaxSteps> steps_{};
    std::size_t stepCount_ = 0;
    std::size_t nextStep_ = 0;
    std::int64_t idleUntil_ = 0;  // no new gesture before this frame

    // The level being played, as it was when it began.
    bool playing_ = false;
    int levelNumber_ = 0;
    int levelIndex_ = 0;
    bool upgradeTried_ = false;  // this level
    bool wasStarted_ = false;
    std::optional<Outcome> outcome_;  // decided and not yet taken
    bool decided_ = false;            // the level on screen has had its outcome
    int restarts_ = 0;

    // The last sign of the game moving on.
    std::int64_t progressFrame_ = 0;
    int lastTurn_ = -1;
    bool lastInputOpen_ = false;
    std::optional<std::string> failure_;
};

}  // namespace app
