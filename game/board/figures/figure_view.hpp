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
    void Link(const Links& links) { _links = links; }

    const std::vector<Vector2Int>& FigurePositions() const { return _links.figurePositions; }
    engine::Text& PowerFigureText() const { return *_links.powerFigureText; }
    engine::Vec3 SpawnPosition() const { return _links.spawnPosition; }
    int PowerFigure() const { return _links.powerFigure; }

  private:
    Links _links;
};

}  // namespace Game::Scripts::Gameplay::Figures
