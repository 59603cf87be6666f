#pragma once
// A marker inside a level where an enemy may stand at the start: a bomber when its bomber flag
// is set (whatever the other flag says), else a simple enemy when that flag is set, else none.
// Level editors draw it as a small sphere in the colour EditorColor gives.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace Game::Scripts::Gameplay {

class SpawnPoint : public engine::Behaviour {
  public:
    static constexpr float kEditorRadius = 0.25f;
    static constexpr engine::Color kSimpleColor{1, 0, 0, 1};
    static constexpr engine::Color kBomberColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr engine::Color kEmptyColor{0.5f, 0.5f, 0.5f, 1};

    struct Links {
        bool spawnSimpleEnemy = false;  // optional
        bool spawnBomberEnemy = false;  // optional
    };
    void Link(const Links& links) { _links = links; }

    bool SpawnSimpleEnemy() const { return _links.spawnSimpleEnemy; }
    bool SpawnBomberEnemy() const { return _links.spawnBomberEnemy; }
    int CountSpawnTime() const { return _countSpawnTime; }
    void SetCountSpawnTime(int value) { _countSpawnTime = value; }
    bool IsBusy() const { return _isBusy; }
    void SetIsBusy(bool value) { _isBusy = value; }

    // Red for a simple enemy's point (even when the bomber flag wins), yellow for a bomber's,
    // grey for an empty one.
    engine::Color EditorColor() const {
        if (_links.spawnSimpleEnemy)
            return kSimpleColor;
        return _links.spawnBomberEnemy ? kBomberColor : kEmptyColor;
    }

  private:
    Links _links;
    int _countSpawnTime = 0;
    bool _isBusy = false;
};

}  // namespace Game::Scripts::Gameplay
