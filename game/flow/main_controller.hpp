#pragma once
// The top of the game flow: turns window buttons into level transitions and the level
// manager's events into window changes, haptics and publishing calls.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/connection_list.hpp"
#include "game/ui/level_progress.hpp"

class SceneUI;
class LevelManagerController;
class LevelManagerBase;
namespace engine {
class ParticleEffect;
}

class MainController : public engine::Behaviour {
  public:
    struct Links {
        engine::Ref<SceneUI> sceneUI;
        engine::Ref<LevelManagerController> levelManagerController;
        engine::Ref<engine::ParticleEffect> fireworksParticleSystem;  // optional
    };
    void Link(const Links& links) { _links = links; }

    void Awake() override;
    void Start() override;

  private:
    Links _links;
    LevelManagerBase& Manager() const;
    void StartLevel();
    void RestartGameInGame();
    void NextLevel();
    void RestartGameFailedScreen();
    void LevelManager_OnLevelLoaded();
    void LevelManager_OnLevelCompleted();
    void LevelManager_OnLevelNotPassed();
    void CurrentLevel_OnProgressUpdated(LevelProgress levelProgress);
    void ShowInterstitial(const std::string& placeName);
    void InterstitialClosed();
    void LoadLevel();
    void RestartGame(bool gameScreen);

    engine::ConnectionList _connections;     // to the windows and the level manager, for good
    engine::ScopedConnection _progressLink;  // to the level being played
    int _balanceAtStart = 0;                 // when PLAY was pressed: the victory shows the rest
};
