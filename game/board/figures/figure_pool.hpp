#pragma once
// The supply: one instance of every figure template, one figure offered at a time. After the
// tutorial the next figure is drawn at random among those that still fit on the field.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/template.hpp"
#include "engine/core/transform.hpp"
#include "game/board/figures/figure_view.hpp"
#include "game/board/tutorial/tutorial_controller.hpp"

namespace Game::Scripts::Gameplay::Cells {
class Field;
}

namespace Game::Scripts::Gameplay::Figures {

class FigurePool : public engine::Behaviour {
  public:
    // The tutorial hands out these two instances, in this order.
    static constexpr std::size_t kFirstTutorialFigure = 1;
    static constexpr std::size_t kSecondTutorialFigure = 8;

    struct Links {
        std::vector<engine::Template> allFiguresPrefab;
        engine::Ref<engine::Transform> figureParent;
        engine::Ref<TutorialController> tutorialController;
    };
    void Link(const Links& links) { _links = links; }

    const std::vector<engine::Template>& AllFiguresPrefab() const {
        return _links.allFiguresPrefab;
    }
    const std::vector<engine::Ref<FigureView>>& ActiveFigure() const { return _activeFigure; }

    void Start() override;
    // The opening figure of a level, shown at once (the play button).
    void GetFigure();
    // The next figure after a drop, prepared hidden; none when nothing fits on the field.
    engine::Ref<FigureView> GetFigure(Cells::Field& field);
    // Shows the prepared figure. When none was prepared it draws again among the figures that
    // fit now, and when still nothing fits, among all of them.
    FigureView& ShowFigure(engine::Ref<FigureView> prepared, Cells::Field& field);
    void NextLevel();

  private:
    Links _links;
    bool FitsSomewhere(Cells::Field& field, FigureView& figure) const;
    FigureView& RandomFigure();
    void Prepare(FigureView& figure) const;
    void Show(FigureView& figure) const;

    std::vector<engine::Ref<FigureView>> _activeFigure;
    std::vector<engine::Ref<FigureView>> _availableFigure;
    int _count = 0;
};

}  // namespace Game::Scripts::Gameplay::Figures
