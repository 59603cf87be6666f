#include "app/native/autoplay_bot.hpp"

#include <cmath>
#include <cstdio>

#include "engine/input/input_system.hpp"

namespace app {
namespace {

using game::dev::Button;
using game::dev::LevelResult;
using game::dev::Window;

// Frames between a finger going down on the figure and lifting over the field.
constexpr int kDragMoves = 8;
// How long the bot lets the game answer a tap (a window fading, the upgrades' lock-out) or a
// drop before it looks for its next move.
constexpr std::int64_t kAfterTapFrames = 40;
constexpr std::int64_t kAfterDropFrames = 10;
constexpr std::size_t kReservedCells = 64;

}  // namespace

std::string OutcomeLine(const Outcome& o) {
    char line[192];
    std::snprintf(line, sizeof line,
                  R"({"level":%d,"index":%d,"result":"%s","turns":%d,"kills":%d,"balance":%d,)"
                  R"("frames":%lld})",
                  o.level, o.index, game::dev::ResultName(o.result), o.turns, o.kills, o.balance,
                  static_cast<long long>(o.frames));
    return line;
}

AutoplayBot::AutoplayBot(engine::World& world, const BalanceData& balance, double frameSeconds,
                         Persona persona, std::uint64_t seed)
    : world_(world),
      game_(world),
      balance_(balance),
      stuckFrames_(static_cast<std::int64_t>(std::ceil(kStuckSeconds / frameSeconds))),
      policy_(persona, seed) {
    // Room for any field and figure the layout allows, so a bigger figure seen for the first
    // time in a battle does not grow the buffers then.
    view_.field.cells.reserve(kReservedCells);
    view_.figure.blocks.reserve(kReservedCells);
}

std::optional<Outcome> AutoplayBot::TakeOutcome() {
    std::optional<Outcome> taken = outcome_;
    outcome_.reset();
    return taken;
}

void AutoplayBot::AfterFrame() {
    if (failure_)
        return;
    game::dev::ReadStatus(game_, balance_, view_);
    Track();
    Watch();
    if (failure_)
        return;
    if (nextStep_ == stepCount_)
        Decide();
    if (nextStep_ < stepCount_)
        PlayStep();
}

// Which level is on screen and whether its outcome has come.
void AutoplayBot::Track() {
    const game::dev::LevelSeen& level = view_.level;
    if (!level.present)
        return;
    const bool fresh = level.result == LevelResult::Playing &&
                       (!playing_ || decided_ || (wasStarted_ && !level.started));
    if (fresh) {
        playing_ = true;
        decided_ = false;
        upgradeTried_ = false;
        levelNumber_ = level.number;
        levelIndex_ = level.index;
        progressFrame_ = view_.frame;
    }
    wasStarted_ = level.started;
    if (!decided_ && level.result != LevelResult::Playing) {
        decided_ = true;
        outcome_ = Outcome{levelNumber_, levelIndex_,   level.result, level.turn,
                           level.kills,  view_.balance, view_.frame};
        progressFrame_ = view_.frame;
    }
}

// A completed turn or a change of whether input is open shows the game moving on.
void AutoplayBot::Watch() {
    if (view_.level.turn != lastTurn_ || view_.inputOpen != lastInputOpen_)
        progressFrame_ = view_.frame;
    lastTurn_ = view_.level.turn;
    lastInputOpen_ = view_.inputOpen;
    if (view_.frame - progressFrame_ <= stuckFrames_)
        return;
    char message[192];
    if (view_.level.started && !view_.inputOpen && !decided_)
        std::snprintf(message, sizeof message,
                      "level %d: turn %d did not complete within 10 minutes of game time "
                      "(frame %lld)",
                      levelNumber_, view_.level.turn + 1, static_cast<long long>(view_.frame));
    else
        std::snprintf(message, sizeof message,
                      "level %d: the game did not move on for 10 minutes of game time "
                      "(frame %lld, input %s)",
                      levelNumber_, static_cast<long long>(view_.frame),
                      view_.inputOpen ? "open" : "closed");
    failure_ = message;
}

void AutoplayBot::Decide() {
    if (!view_.level.present || view_.frame < idleUntil_)
        return;
    // In the middle of a turn there is nothing to press.
    if (!decided_ && view_.level.started && !view_.inputOpen && !view_.Shown(Window::RateUs))
        return;
    game::dev::ReadControls(game_, view_);
    // The rating prompt covers everything until it is closed.
    if (view_.Shown(Window::RateUs)) {
        Tap(Button::RateUsClose);
        return;
    }
    if (decided_) {
        if (view_.Shown(Window::Victory))
            Tap(Button::Continue);
        else if (view_.Shown(Window::Losing))
            Tap(Button::TryAgain);
        return;
    }
    if (!view_.level.started) {
        if (view_.Shown(Window::Game) && !BuyUpgrade())
            Tap(Button::Play);
        return;
    }
    // A figure that fits nowhere leaves a player nothing but to start the level again.
    if (view_.inputOpen && view_.figure.present && !DragFigure() && Tap(Button::Restart))
        ++restarts_;
}

bool AutoplayBot::Tap(Button button) {
    const game::dev::ScreenSpot& at = view_.At(button);
    if (!at.shown)
        return false;
    Queue(engine::InputKind::PointerDown, at);
    Queue(engine::InputKind::PointerUp, at);
    idleUntil_ = view_.frame + static_cast<std::int64_t>(stepCount_) + kAfterTapFrames;
    return true;
}

// At most one purchase a level, as the persona chooses.
bool AutoplayBot::BuyUpgrade() {
    if (upgradeTried_ || !view_.upgrades.present)
        return false;
    upgradeTried_ = true;
    const std::optional<Button> pick = policy_.Upgrade(view_);
    return pick && Tap(*pick);
}

// Where the first-play lesson points, while it points at a cell; else the finder's choice.
std::optional<game::dev::CellSeen> AutoplayBot::DropCell() {
    if (view_.tutorial.hasCell) {
        for (const game::dev::CellSeen& cell : view_.field.cells)
            if (cell.x == view_.tutorial.cell.x && cell.y == view_.tutorial.cell.y)
                return cell;
        return std::nullopt;
    }
    return policy_.Place(view_.field, view_.figure);
}

bool AutoplayBot::DragFigure() {
    const std::optional<game::dev::CellSeen> cell = DropCell();
    if (!cell || !cell->screen.shown || !view_.figure.screen.shown)
        return false;
    const game::dev::ScreenSpot from = view_.figure.screen, to = cell->screen;
    Queue(engine::InputKind::PointerDown, from);
    for (int i = 1; i <= kDragMoves; ++i) {
        const float t = static_cast<float>(i) / kDragMoves;
        Queue(engine::InputKind::PointerMove,
              {true, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    Queue(engine::InputKind::PointerUp, to);
    idleUntil_ = view_.frame + static_cast<std::int64_t>(stepCount_) + kAfterDropFrames;
    return true;
}

void AutoplayBot::Queue(engine::InputKind kind, const game::dev::ScreenSpot& at) {
    if (nextStep_ == stepCount_)
        nextStep_ = stepCount_ = 0;
    if (stepCount_ == steps_.size())
        return;
    const float height = static_cast<float>(world_.screen().height());
    steps_[stepCount_++] = {kind, {at.x, height - at.y}};
}

void AutoplayBot::PlayStep() {
    const Step& step = steps_[nextStep_++];
    auto& input = world_.Use<engine::InputSystem>();
    switch (step.kind) {
        case engine::InputKind::PointerDown:
            input.PointerDown(0, step.at);
            break;
        case engine::InputKind::PointerUp:
            input.PointerUp(0, step.at);
            break;
        default:
            input.PointerMove(0, step.at);
            break;
    }
}

}  // namespace app
