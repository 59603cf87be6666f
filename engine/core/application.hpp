#pragma once
// Application-wide settings the game reads and writes; the front end acts on them.

namespace engine {

class Application {
  public:
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool isPlaying() const { return isPlaying_; }
    void SetPlaying(bool playing) { isPlaying_ = playing; }
    // A request to end the game; the front end stops its loop after the current frame.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // A front end's request that the game pause where the player can see it is paused (its
    // pause screen): a phone turned sideways and back. The game takes it once.
    void RequestPause() { pauseRequested_ = true; }
    bool TakePauseRequest() {
        const bool requested = pauseRequested_;
        pauseRequested_ = false;
        return requested;
    }

  private:
    int targetFrameRate_ = -1;  // -1: the platform's default
    bool isPlaying_ = true;
    bool quitRequested_ = false;
    bool pauseRequested_ = false;
};

}  // namespace engine
