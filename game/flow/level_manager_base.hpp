#pragma once
// The level manager as the rest of the game sees it.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/connection_list.hpp"
#include "engine/events/owned_event.hpp"
#include "game/flow/level.hpp"
#include "game/flow/random_no_repeate.hpp"

class LevelManagerBase : public engine::Behaviour {
  public:
    // Starts before the application controller, which loads a level at the end of its start.
    static constexpr int kExecutionOrder = -100;

    engine::OwnedEvent<LevelManagerBase> OnLevelCompleted;
    engine::OwnedEvent<LevelManagerBase> OnLevelNotPassed;
    engine::OwnedEvent<LevelManagerBase> OnLevelLoaded;

    Level* CurrentLevel() const { return _currentLevel.Get(); }
    // The catalogue entry of the level loaded last; a win moves it on to the next one at once.
    int CurrentLevelIndex() const { return _currentLevelIndex; }

    virtual void LoadLevel() = 0;
    virtual void LoadLevel(int id) = 0;
    virtual void UnloadLevel(bool editor) = 0;

  protected:
    virtual void IncreaseLevelNumber() = 0;
    void NotifyOnLevelCompleted() { OnLevelCompleted.Raise(); }
    void NotifyOnLevelNotPassed() { OnLevelNotPassed.Raise(); }
    void NotifyOnLevelLoaded() { OnLevelLoaded.Raise(); }
    // Advances the level counters after a victory over a catalogue of `count` entries.
    void AdvanceLevelIndex(int count);
    // Takes the saved catalogue index for `count` entries into _currentLevelIndex; it and the
    // player level are brought into range first.
    void ReadSavedCounters(int count);

    // Every link between the current level and the long-lived objects; releasing twice is
    // harmless.
    virtual void ReleaseLevelLinks() { _levelLinks.Clear(); }
    // The outcome of the current level: its links are released first, then a victory is counted,
    // then listeners are told.
    void CurrentLevel_OnLevelCompleted();
    void CurrentLevel_OnLevelLosing();

    bool _levelRandomizerAfterAllLevelsCompleted = false;
    engine::Ref<Level> _currentLevel;
    int _currentLevelIndex = 0;
    RandomNoRepeate _randomLevelNumber;
    engine::ConnectionList _levelLinks;  // to the current level, released when it ends
};
