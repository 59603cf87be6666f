#pragma once
// A block figure: the offered figures of the supply and the one-block piece inside every cell.
// Everything here is authored on the template; the power never changes at run time.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"
#include "game/common/vector2_int.hpp"

namespace Game::Scripts::Gameplay::Figures {

class FigureView : public engine::Behaviour {
  public:
    struct Links {
        // Offsets of the blocks from the anchor cell, in field coordinates.
        std::vector<Vector2Int> figurePositions;
        engine::Ref<engine::Text> powerFigureText;
        // Where the figure rests in the supply area, local to the supply's parent.
        engine::Vec3 spawnPosition;
        int powerFigure;
    };
    void Link(const Links& links) {
        _figurePositions = links.figurePositions;
        _powerFigureText = links.powerFigureText;
        _spawnPosition = links.spawnPosition;
        _powerFigure = links.powerFigure;
    }

    const std::vector<Vector2Int>& FigurePositions() const { return _figurePositions; }
    engine::Text& PowerFigureText() const { return *_powerFigureText; }
    engine::Vec3 SpawnPosition() const { return _spawnPosition; }
    int PowerFigure() const { return _powerFigure; }

  private:
    std::vector<Vector2Int> _figurePositions;
    engine::Ref<engine::Text> _powerFigureText;
    engine::Vec3 _spawnPosition;
    int _powerFigure = 1;
};

}  // namespace Game::Scripts::Gameplay::Figures
