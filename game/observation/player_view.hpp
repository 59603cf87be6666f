#pragma once
// What a player sees of the game at one moment, as plain values: the same things the snapshot
// sections write as JSON, read through the same public accessors, but into buffers a caller
// keeps from frame to frame, so reading it again allocates nothing once the buffers have grown.
// Screen points are in pixels from the top-left corner, like the snapshot's.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/world.hpp"
#include "game/common/vector2_int.hpp"
#include "game/observation/view_sources.hpp"

class BalanceData;

namespace game::dev {

struct ScreenSpot {
    bool shown = false;
    float x = 0;
    float y = 0;
};

enum class LevelResult { Playing, Won, Lost };
// "playing", "won" or "lost", as the snapshot writes it.
const char* ResultName(LevelResult result);

struct LevelSeen {
    bool present = false;  // false before the first level is made
    int number = 0;
    int index = 0;
    bool started = false;
    int kills = 0;
    int total = 0;
    LevelResult result = LevelResult::Playing;
    int turn = 0;
};

enum class Window : std::size_t { Game, Victory, Losing, RateUs, Count };
inline constexpr std::array<const char*, static_cast<std::size_t>(Window::Count)> kWindowNames = {
    "game", "victory", "losing", "rate_us"};

enum class Button : std::size_t {
    Play,
    Restart,
    Settings,
    UpgradePower,
    UpgradeMoney,
    Continue,
    TryAgain,
    Vibration,
    Sound,
    Music,
    Dev,
    RateUsClose,
    ReduceMotion,
    Count
};
inline constexpr std::array<const char*, static_cast<std::size_t>(Button::Count)> kButtonNames = {
    "play",     "restart",       "settings",     "upgrade_power", "upgrade_money",
    "continue", "try_again",     "vibration",    "sound",         "music",
    "dev",      "rate_us_close", "reduce_motion"};

// The two upgrades' prices as their buttons show them.
enum class Upgrade : std::size_t { Power, Money, Count };

struct UpgradesSeen {
    bool present = false;
    std::array<int, static_cast<std::size_t>(Upgrade::Count)> price{};

    int Price(Upgrade u) const { return price[static_cast<std::size_t>(u)]; }
};

// A cell's highlight under a dragged figure: none, or the colour of an allowed or refused drop.
enum class Highlight { None, Free, Busy };
// "none", "free" or "busy", as the snapshot writes it.
const char* HighlightName(Highlight highlight);

struct CellSeen {
    int x = 0;
    int y = 0;
    bool busy = false;
    int power = 0;  // while busy
    ScreenSpot screen;
    Highlight highlight = Highlight::None;
};

struct FieldSeen {
    bool present = false;
    int columns = 0;
    int rows = 0;
    std::vector<CellSeen> cells;  // by column, then row
};

struct FigureSeen {
    bool present = false;
    std::size_t index = 0;
    int power = 0;
    std::vector<Game::Scripts::Gameplay::Vector2Int> blocks;
    ScreenSpot screen;  // on the anchor block, where a touch picks it up
};

// The first-play lesson: its step as the snapshot names it ("done" once it is over for good) and
// the one cell whose anchor takes the offered figure now, if there is one.
struct TutorialSeen {
    bool present = false;
    const char* step = "done";
    bool hasCell = false;
    Game::Scripts::Gameplay::Vector2Int cell;
};

struct PlayerView {
    std::int64_t frame = 0;
    int balance = 0;
    LevelSeen level;
    std::array<bool, static_cast<std::size_t>(Window::Count)> windows{};
    std::array<ScreenSpot, static_cast<std::size_t>(Button::Count)> buttons{};
    UpgradesSeen upgrades;
    bool inputOpen = false;
    FieldSeen field;
    FigureSeen figure;
    TutorialSeen tutorial;

    bool Shown(Window w) const { return windows[static_cast<std::size_t>(w)]; }
    const ScreenSpot& At(Button b) const { return buttons[static_cast<std::size_t>(b)]; }
};

// Each fills its part; parts that are not there read as not present (or empty).
void ReadLevel(ViewSources& game, LevelSeen& out);
void ReadWindows(ViewSources& game, std::array<bool, kWindowNames.size()>& out);
void ReadButtons(ViewSources& game, std::array<ScreenSpot, kButtonNames.size()>& out);
void ReadUpgrades(ViewSources& game, UpgradesSeen& out);
bool ReadInputOpen(ViewSources& game);
void ReadField(ViewSources& game, FieldSeen& out);
void ReadFigure(ViewSources& game, FigureSeen& out);
void ReadTutorial(ViewSources& game, TutorialSeen& out);
// What tells whether there is anything to do: the frame, the balance (from the game's balance
// data), the level, the windows and whether input is open.
void ReadStatus(ViewSources& game, const BalanceData& balance, PlayerView& out);
// What a move is made with: the buttons, the upgrades, the field, the offered figure and the
// lesson.
void ReadControls(ViewSources& game, PlayerView& out);

// Where the main camera shows a world point; not shown without a camera.
ScreenSpot ScreenSpotOf(engine::World& world, engine::Vec3 point);

}  // namespace game::dev
