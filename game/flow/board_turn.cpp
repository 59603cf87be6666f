/*
 * Starts a routine for each placed figure that waits, shows the next figure and only then lets
 * input take it. The raycast must be linked before Awake, which subscribes through it.
 */
#include "game/flow/board_turn.hpp"

void BoardTurn::Awake() {
    _wait.emplace(kTurnSeconds);
    _placedLink = _gameRaycast->OnSetFigure.Add<&BoardTurn::FigurePlaced>(this);
}

void BoardTurn::FigurePlaced(bool) {
    StartCoroutine(EndTurn());
}

engine::Routine BoardTurn::EndTurn() {
    co_await *_wait;
    _gameRaycast->ShowSpawnFigure();
    _gameRaycast->SetIsCanTakeFigure(true);
}
