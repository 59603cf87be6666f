/*
 * Connects the windows' buttons and the level manager's events, then loads the first level. From
 * there control goes round in a loop: a loaded level shows the game window, PLAY starts it, its
 * outcome opens the victory or losing window, and that window's button leads through an
 * interstitial back to LoadLevel. Long-lived connections sit in _connections, while _progressLink
 * follows the level in play.
 */
#include "game/flow/main_controller.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/fx/particle_effect.hpp"
#include "engine/render/camera.hpp"
#include "game/combat/tower/tower_view.hpp"
#include "game/common/saturating.hpp"
#include "game/config/running_config.hpp"
#include "game/config/statistics.hpp"
#include "game/flow/level_manager_base.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/publishing/my_ads_manager.hpp"
#include "game/publishing/my_analytics_manager.hpp"
#include "game/publishing/rate_us_manager.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/losing_window.hpp"
#include "game/ui/my_button.hpp"
#include "game/ui/my_vibration.hpp"
#include "game/ui/resources_view/resource_handler.hpp"
#include "game/ui/scene_ui.hpp"
#include "game/ui/victory_window.hpp"

using Nimbrel::Scripts::MyAdsManager;
using Nimbrel::Scripts::MyAnalyticsManager;

namespace {

// The fallen tower's place in the row as the player sees it, counted from the left of the
// screen: the towers' columns run from right to left there. -1 when none fell.
int FallenPlaceFromLeft(const engine::World& world, const Level& level) {
    const int fallen = level.FallenTower();
    const auto& towers = level.Towers();
    const engine::Camera* camera = engine::Camera::main(world);
    // With no fallen tower, an index out of range or no camera there is nothing to measure, so the
    // list index goes back unchanged, -1 included.
    if (fallen < 0 || static_cast<std::size_t>(fallen) >= towers.size() || !camera)
        return fallen;
    const auto screenX = [&](std::size_t i) {
        return camera->WorldToScreenPoint(towers[i]->transform().position()).x;
    };
    const float at = screenX(static_cast<std::size_t>(fallen));
    // Counts the towers strictly further left. With screen positions 300, 200 and 100 in list
    // order, a fallen tower 0 has two to its left and gets place 2; the tower itself adds nothing,
    // since its position isn't less than itself.
    int place = 0;
    for (std::size_t i = 0; i < towers.size(); ++i)
        place += screenX(i) < at;
    return place;
}

}  // namespace

void MainController::Awake() {
    world().application().SetTargetFrameRate(60);
}

LevelManagerBase& MainController::Manager() const {
    return *_links.levelManagerController->Current();
}

void MainController::Start() {
    _links.levelManagerController->Initialize();
    SceneUI& ui = *_links.sceneUI;
    _connections.Add(ui.GameWindow().PlayButton().OnClick.Add<&MainController::StartLevel>(this));
    _connections.Add(
        ui.GameWindow().RestartButton().OnClick.Add<&MainController::RestartGameInGame>(this));
    _connections.Add(
        ui.VictoryWindow().ContinueButton().OnClick.Add<&MainController::NextLevel>(this));
    _connections.Add(
        ui.LosingWindow().RestartButton().OnClick.Add<&MainController::RestartGameFailedScreen>(
            this));
    LevelManagerBase& manager = Manager();
    _connections.Add(manager.OnLevelLoaded.Add<&MainController::LevelManager_OnLevelLoaded>(this));
    _connections.Add(
        manager.OnLevelCompleted.Add<&MainController::LevelManager_OnLevelCompleted>(this));
    _connections.Add(
        manager.OnLevelNotPassed.Add<&MainController::LevelManager_OnLevelNotPassed>(this));
    // Comes after all the connections, so the first level's loaded event can't be raised before
    // its handler is in place.
    LoadLevel();
}

void MainController::LevelManager_OnLevelLoaded() {
    if (engine::ParticleEffect* fx = _links.fireworksParticleSystem.Get()) {
        fx->Stop();
        fx->gameObject().SetActive(false);
    }
    // Each level has its own event, so this link is made anew at every load, unlike the ones in
    // _connections.
    _progressLink =
        Manager()
            .CurrentLevel()
            ->OnProgressUpdated.Add<&MainController::CurrentLevel_OnProgressUpdated>(this);
    _links.sceneUI->VictoryWindow().Enable(false, -1, -1);
    _links.sceneUI->GameWindow().Enable(true, -1, -1);
    MyAnalyticsManager::LevelStart(std::to_string(Statistics::CurrentLevelIndex()), "default",
                                   "easy");
}

void MainController::StartLevel() {
    // Taken when play starts: with 120 here and 170 at the win, the victory window shows 50.
    _balanceAtStart = world().Use<game::RunningConfig>().Balance().Balance();
    _links.sceneUI->GameWindow().HideLevelTextAfterDelay();
    Manager().CurrentLevel()->SetLevelStarted(true);
}

void MainController::CurrentLevel_OnProgressUpdated(LevelProgress levelProgress) {
    _links.sceneUI->GameWindow().UpdateProgressBar(levelProgress);
}

// The manager has already moved its counters on by the time it raises this event, so its level
// index no longer stands for the level just won.
void MainController::LevelManager_OnLevelCompleted() {
    _progressLink.Disconnect();
    if (engine::ParticleEffect* fx = _links.fireworksParticleSystem.Get()) {
        // The object was switched off when the level loaded, so it is made active before the
        // effect is played.
        fx->gameObject().SetActive(true);
        if (!fx->isPlaying())
            fx->Play();
    }
    _links.sceneUI->GameWindow().Enable(false, -1, -1);
    // Purchases come before PLAY, so what the balance gained since is what the kills paid.
    _links.sceneUI->VictoryWindow().SetEarned(game::SaturatingSub(
        world().Use<game::RunningConfig>().Balance().Balance(), _balanceAtStart));
    _links.sceneUI->VictoryWindow().Enable(true, -1, -1);
    Nimbrel::Scripts::RateUsManager::IncreaseNumberOfSessions();
    MyVibration::Haptic(MyHapticTypes::Selection);
    MyAnalyticsManager::LevelWin(0);
}

void MainController::LevelManager_OnLevelNotPassed() {
    _progressLink.Disconnect();
    _links.sceneUI->GameWindow().Enable(false, -1, -1);
    // The lost level stays in the world until the next load, so its towers can still be measured.
    if (const Level* level = Manager().CurrentLevel())
        _links.sceneUI->LosingWindow().ShowFallenTower(FallenPlaceFromLeft(world(), *level));
    _links.sceneUI->LosingWindow().Enable(true, -1, -1);
    MyVibration::Haptic(MyHapticTypes::Selection);
    MyAnalyticsManager::LevelFailed(0, 0);
}

// No counter moves here: the win has already advanced the saved index, and loading picks it up.
void MainController::NextLevel() {
    UI::ResourcesView::ResourceHandler::SaveData();
    ShowInterstitial("Next Level");
}

void MainController::RestartGameFailedScreen() {
    RestartGame(false);
}

void MainController::RestartGameInGame() {
    Level* level = Manager().CurrentLevel();
    // Before PLAY there is nothing to restart, so the button does nothing then.
    if (level && level->LevelStarted())
        RestartGame(true);
}

void MainController::RestartGame(bool gameScreen) {
    // A restart in mid-level reaches this with the link still live; after a loss it is already
    // disconnected.
    _progressLink.Disconnect();
    _links.sceneUI->LosingWindow().Enable(false, -1, -1);
    UI::ResourcesView::ResourceHandler::SaveData();
    MyAnalyticsManager::LevelRestart(gameScreen);
    ShowInterstitial("Restart");
}

// The level loads once the interstitial closes, if this controller is still there then.
void MainController::ShowInterstitial(const std::string& placeName) {
    engine::Ref<MainController> self = *this;
    MyAdsManager::InterstitialShow(
        [self] {
            if (MainController* c = self.Get())
                c->InterstitialClosed();
        },
        placeName);
}

void MainController::InterstitialClosed() {
    LoadLevel();
}

void MainController::LoadLevel() {
    Manager().LoadLevel();
}
