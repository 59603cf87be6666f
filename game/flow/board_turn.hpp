#pragma once
// Ends the turn of a placed figure while the level has no battle: after a short pause it shows
// the figure the supply prepared and opens input again, so the board can be played on its own.
// The battle loop's turn (shooting, enemy moves, waves) replaces it.
#include <optional>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/routines/waits.hpp"
#include "game/controllers/game_raycast.hpp"

class BoardTurn : public engine::Behaviour {
  public:
    // As long as the towers wait before shooting when no row was completed.
    static constexpr float kTurnSeconds = 0.4f;

    // Authored: the level's input handler.
    engine::Ref<Game::Scripts::GameControllers::GameRaycast> _gameRaycast;

    void Awake() override;
    void OnDestroy() override;

  private:
    void FigurePlaced(bool isRowFull);
    engine::Routine EndTurn();

    std::optional<engine::WaitForSeconds> _wait;
};
