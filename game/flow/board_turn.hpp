#pragma once
// Ends the turn of a placed figure while the level has no battle: after a short pause it shows
// the figure the supply prepared and opens input again, so the board can be played on its own.
// The battle loop's turn (shooting, enemy moves, waves) replaces it.
#include <optional>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/events/connection.hpp"
#include "engine/routines/waits.hpp"
#include "game/controllers/game_raycast.hpp"

class BoardTurn : public engine::Behaviour {
  public:
    // As long as the towers wait before shooting when no row was completed.
    static constexpr float kTurnSeconds = 0.4f;

    struct Links {
        // The level's input handler, part of the same level object.
        engine::Ref<Game::Scripts::GameControllers::GameRaycast> gameRaycast;
    };
    void Link(const Links& links) { _gameRaycast = links.gameRaycast; }

    void Awake() override;

  private:
    void FigurePlaced(bool isRowFull);
    engine::Routine EndTurn();

    engine::Ref<Game::Scripts::GameControllers::GameRaycast> _gameRaycast;
    engine::ScopedConnection _placedLink;
    std::optional<engine::WaitForSeconds> _wait;
};
