/*
 * Turns the live user interface into plain data: which windows are shown, and where each visible
 * button sits on the screen. The two Read functions fill fixed arrays from the ViewSources, and
 * the two JSON functions run them through ReadOnce and keep the entries that are on. Array
 * position is the link between the steps: slot i of a result belongs to entry i of the matching
 * name table, so the tables, the enums and the arrays built here must keep one order.
 */
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/dev/dev_panel_button.hpp"
#include "game/observation/game_sections.hpp"
#include "game/observation/player_view.hpp"
#include "game/publishing/rate_us_manager.hpp"
#include "game/publishing/rate_us_pop_up.hpp"
#include "game/sound/sound_settings.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/losing_window.hpp"
#include "game/ui/motion_settings.hpp"
#include "game/ui/scene_ui.hpp"
#include "game/ui/switch_button.hpp"
#include "game/ui/vibro_button.hpp"
#include "game/ui/victory_window.hpp"

namespace game::dev {
namespace {

// The centre of the element's rectangle as the canvas places it now, if it is drawn.
ScreenSpot ElementCentre(engine::World& world, const engine::UiElement& element) {
    const engine::Rect rect = element.node.screenRect();
    if (element.node.alpha <= 0 || rect.IsEmpty())
        return {};
    const engine::Vec2 centre = (rect.min + rect.max) * 0.5f;
    // The y axis is flipped, since the spot counts y from the opposite edge. On a screen 1000
    // high, a rectangle from y 100 to 300 has its centre at 200 and is reported at 800.
    return {true, centre.x, static_cast<float>(world.screen().height()) - centre.y};
}

// The rating popup while one is on screen.
const Nimbrel::Scripts::RateUsPopUp* RatingPopUp(ViewSources& game) {
    const auto* manager = game.Rating();
    return manager ? manager->CurrentPopUp() : nullptr;
}

}  // namespace

void ReadWindows(ViewSources& game, std::array<bool, kWindowNames.size()>& out) {
    // Cleared first, so that without a SceneUI the caller gets false throughout and not values
    // from an earlier read.
    out.fill(false);
    const SceneUI* ui = game.Ui();
    if (!ui)
        return;
    // The order here must match the first three entries of kWindowNames, because the loop below
    // stores by position.
    const std::array<const FadingPanel*, 3> windows = {&ui->GameWindow(), &ui->VictoryWindow(),
                                                       &ui->LosingWindow()};
    for (std::size_t i = 0; i < windows.size(); ++i)
        out[i] = windows[i]->IsShown();
    out[static_cast<std::size_t>(Window::RateUs)] = RatingPopUp(game) != nullptr;
}

nlohmann::json WindowsShown(engine::World& world) {
    const auto windows = ReadOnce(world, ReadWindows);
    // Made an array up front, so that no open window gives an empty list and not null.
    nlohmann::json shown = nlohmann::json::array();
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (windows[i])
            shown.push_back(kWindowNames[i]);
    return shown;
}

// One walk over the canvases finds every button: the same placement the UI system picks
// touches with and the render list draws.
void ReadButtons(ViewSources& game, std::array<ScreenSpot, kButtonNames.size()>& out) {
    out.fill({});
    const SceneUI* ui = game.Ui();
    if (!ui)
        return;
    engine::World& world = game.world();
    const UI::GameWindow& window = ui->GameWindow();
    const auto* rating = RatingPopUp(game);
    // Slot i is reported under kButtonNames[i]. A slot that stays null matches no element and is
    // reported as not shown.
    std::array<const MyButton*, kButtonNames.size()> buttons = {
        &window.PlayButton(), &window.RestartButton(), &window.SettingsButton(),
        &window.UpgradeTowerPowerButton(), &window.UpgradeMoneyButton(),
        &ui->VictoryWindow().ContinueButton(), &ui->LosingWindow().RestartButton(),
        // The settings panel's switches and the developer button, shown only while drawn (the
        // sound and music switches found by the choice each one flips, below).
        game.VibrationButton(), nullptr, nullptr, game.DevButton(),
        rating ? &rating->CloseButton() : nullptr, nullptr};
    std::array<bool, kButtonNames.size()> found{};
    for (const engine::UiElement& element : world.Use<engine::UiSystem>().CollectElements()) {
        // Switches are sorted into their slots before the comparison below, so the element that
        // reveals a switch can also give its position in the same pass.
        if (const auto* s = element.graphic->gameObject().GetComponent<UI::SwitchButton>()) {
            for (auto [slot, choice] :
                 {std::pair{Button::Sound, &SoundSettings::SoundEnabled},
                  std::pair{Button::Music, &SoundSettings::MusicEnabled},
                  std::pair{Button::ReduceMotion, &MotionSettings::ReduceMotionEnabled}})
                if (s->Switches(choice))
                    buttons[static_cast<std::size_t>(slot)] = s;
        }
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (!found[i] && buttons[i] &&
                &element.graphic->gameObject() == &buttons[i]->gameObject()) {
                // The first element on a button's object settles its spot; later elements on that
                // object are passed over.
                found[i] = true;
                out[i] = ElementCentre(world, element);
            }
    }
}

nlohmann::json VisibleButtons(engine::World& world) {
    const auto spots = ReadOnce(world, ReadButtons);
    nlohmann::json buttons = nlohmann::json::object();
    for (std::size_t i = 0; i < spots.size(); ++i)
        if (spots[i].shown)
            buttons[kButtonNames[i]] = SpotJson(spots[i]);
    return buttons;
}

}  // namespace game::dev
