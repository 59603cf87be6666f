#pragma once
// Remembers that the play button has been pressed once; the level manager calls Update every
// frame.
namespace Game::Scripts::GameControllers {

class GameUpdatable {
  public:
    void GameStarted() { _isGameStarted = true; }
    void Update() {}
    bool IsGameStarted() const { return _isGameStarted; }

  private:
    bool _isGameStarted = false;
};

}  // namespace Game::Scripts::GameControllers
