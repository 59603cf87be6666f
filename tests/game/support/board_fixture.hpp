#pragma once
// The whole game past the play button, with helpers that drag the offered figure through the
// engine's input: a finger put down on the figure, moved over cells, lifted.
#include <vector>

#include "engine/render/camera.hpp"
#include "game/board/cells/field.hpp"
#include "game/board/figures/figure_pool.hpp"
#include "game/board/tutorial/tutorial_controller.hpp"
#include "support/game_fixture.hpp"

namespace test {

class BoardFixture : public GameFixture {
  protected:
    using CellView = Game::Scripts::Gameplay::Cells::CellView;
    using Field = Game::Scripts::Gameplay::Cells::Field;
    using FigurePool = Game::Scripts::Gameplay::Figures::FigurePool;
    using FigureView = Game::Scripts::Gameplay::Figures::FigureView;
    using Vector2Int = Game::Scripts::Gameplay::Vector2Int;
    using TutorialController = Game::Scripts::Gameplay::TutorialController;

    // Indices of the shipped figures the tests lean on.
    static constexpr std::size_t kOneBlock = 0;
    static constexpr std::size_t kVerticalPair = 2;
    static constexpr std::size_t kRowOfThree = 3;  // power 2

    // Long enough for the turn of a figure that completes no row and meets no enemy at a tower:
    // the volleys land, the enemies step and the next figure is offered.
    static constexpr double kTurnSeconds = 5;

    // Boots as a returning player (the lesson is over, so every drop is tested), presses play
    // and waits until the opening figure has popped in.
    void Play() {
        world.prefs().store().SetString(TutorialController::TUTORIALCOMPLITE,
                                        TutorialController::TUTORIALCOMPLITE);
        PressPlay();
    }
    // The same with whatever the store holds (a fresh store: the very first run).
    void PressPlay() {
        Boot();
        Settle();
        Click(gameWindow().PlayButton());
        Tick(30);
    }

    Field& field() { return manager().Field(); }
    FigurePool& pool() { return manager().FigurePool(); }
    CellView& cell(int x, int y) { return *field().CellAt({x, y}); }
    engine::InputSystem& input() { return world.Use<engine::InputSystem>(); }
    Game::Scripts::GameControllers::GameRaycast& raycast() { return level().GameRaycast(); }

    // The one figure of the supply that is shown, or nullptr.
    FigureView* Offered() {
        FigureView* shown = nullptr;
        for (const auto& f : pool().ActiveFigure())
            if (f->gameObject().activeSelf())
                shown = f.Get();
        return shown;
    }
    // Swaps the offered figure for the instance at `index`, shown at its spawn spot.
    FigureView& Offer(std::size_t index) {
        pool().NextLevel();
        FigureView& figure = pool().ShowFigure(pool().ActiveFigure()[index], field());
        Tick(30);
        return figure;
    }

    engine::Vec2 ScreenOf(engine::Vec3 worldPoint) {
        engine::Vec3 s = engine::Camera::main(world)->WorldToScreenPoint(worldPoint);
        return {s.x, s.y};
    }
    // The top of a cell's tile, where a finger over that cell points.
    engine::Vec2 OverCell(int x, int y) {
        return ScreenOf(cell(x, y).transform().position() + engine::Vec3{0, 0.12f, 0});
    }
    engine::Vec2 OnFigure(const FigureView& figure) {
        return ScreenOf(figure.transform().position());
    }
    // A point on the ground well away from the field and the supply.
    engine::Vec2 OffTheField() { return ScreenOf({6, 0, -4}); }

    void Down(engine::Vec2 at) {
        input().PointerDown(0, at);
        Tick();
    }
    void MoveTo(engine::Vec2 at) {
        input().PointerMove(0, at);
        Tick();
    }
    void Up(engine::Vec2 at) {
        input().PointerUp(0, at);
        Tick();
    }
    // Picks the figure up, moves over each cell in turn, and lifts the finger on the last.
    void DragOver(const FigureView& figure, const std::vector<Vector2Int>& cells) {
        Down(OnFigure(figure));
        for (Vector2Int c : cells)
            MoveTo(OverCell(c.x, c.y));
        Up(OverCell(cells.back().x, cells.back().y));
    }

    // Records every raise of the level's placement event, with the value it carried.
    void Listen() {
        raycast().OnSetFigure.Subscribe([this](bool isRowFull) { raised.push_back(isRowFull); });
    }
    std::vector<bool> raised;

    // Occupies cells as a landed piece would, with the given power.
    void Occupy(const std::vector<Vector2Int>& cells, int power) {
        for (Vector2Int c : cells)
            cell(c.x, c.y).ActiveFigureInCell(power);
    }
    bool Shown(const CellView& c) const { return c.Zone().gameObject().activeSelf(); }
    engine::Color ZoneColour(const CellView& c) const {
        return c.Zone().BacklightMeshRenderer().material().color();
    }
    std::vector<int> TowerPowers() {
        std::vector<int> powers;
        for (const auto& t : manager().Towers())
            powers.push_back(t->TowerPower());
        return powers;
    }
};

}  // namespace test
