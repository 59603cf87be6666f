/*
 * Keeps one instance of each figure template and hands the same instances out again and again. A
 * figure is chosen by the lesson's order or by a random draw, prepared at its spawn position with
 * scale 0, and then shown with a tween that grows it. A draw for the next turn tests the figures
 * against the field and leaves check marks on its cells, which the caller has to clear.
 */
#include "game/board/figures/figure_pool.hpp"

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/board/cells/field.hpp"

namespace Game::Scripts::Gameplay::Figures {
namespace {
constexpr float kOfferedScale = 0.75f;
constexpr float kShowSeconds = 0.25f;
}  // namespace

void FigurePool::Start() {
    for (const engine::Template& prefab : _links.allFiguresPrefab) {
        engine::GameObject& go = world().Instantiate(prefab, _links.figureParent.Get());
        go.transform().SetLocalPosition({0, 0, 0});
        FigureView* figure = go.GetComponent<FigureView>();
        // The order follows the template list, and the lesson picks by index 1 and 8, so the list
        // needs at least nine entries and reordering it changes the lesson.
        _activeFigure.push_back(figure);
        go.SetActive(false);
    }
    _availableFigure.reserve(_activeFigure.size());
}

FigureView& FigurePool::RandomFigure() {
    int n = static_cast<int>(_activeFigure.size());
    return *_activeFigure[static_cast<std::size_t>(world().random().Range(0, n))];
}

// The opening figure follows the lesson's own step, not the figures dealt so far: after a
// restart in the middle of the lesson, the step still waiting gets its figure again (any other
// figure would fit no cell the lesson allows).
void FigurePool::GetFigure() {
    FigureView* chosen = nullptr;
    const bool lesson = !_links.tutorialController->TutorialComplete();
    const int lessonDrops = _links.tutorialController->LessonDrops();
    if (lesson && lessonDrops == 0) {
        chosen = _activeFigure[kFirstTutorialFigure].Get();
        // Tells the next draw how far the lesson is: with 1 here, GetFigure(field) gives the
        // second lesson figure and raises the count to 2, after which draws are random.
        _count = 1;
    } else if (lesson && lessonDrops == 1) {
        chosen = _activeFigure[kSecondTutorialFigure].Get();
        _count = 2;
    } else {
        chosen = &RandomFigure();
    }
    Prepare(*chosen);
    Show(*chosen);
}

bool FigurePool::FitsSomewhere(Cells::Field& field, FigureView& figure) const {
    for (const auto& column : field.Cells()) {
        for (const auto& cell : column) {
            // Check writes on the cell itself, so after a scan a cell's mark belongs to the last
            // figure tested there, which need not be the one chosen.
            field.Check(*cell, figure);
            if (cell->IsAllowed())
                return true;
        }
    }
    return false;
}

engine::Ref<FigureView> FigurePool::GetFigure(Cells::Field& field) {
    _availableFigure.clear();
    for (const auto& figure : _activeFigure)
        if (FitsSomewhere(field, *figure))
            _availableFigure.push_back(figure);

    FigureView* chosen = nullptr;
    if (_links.tutorialController->TutorialComplete() || _count >= 2) {
        // An empty result means nothing fits at this moment; ShowFigure draws again later, when a
        // released row may have freed some cells.
        if (_availableFigure.empty())
            return {};
        int n = static_cast<int>(_availableFigure.size());
        chosen = _availableFigure[static_cast<std::size_t>(world().random().Range(0, n))].Get();
    } else {
        chosen = _activeFigure[kSecondTutorialFigure].Get();
        ++_count;
    }
    Prepare(*chosen);
    chosen->gameObject().SetActive(false);
    return *chosen;
}

FigureView& FigurePool::ShowFigure(engine::Ref<FigureView> prepared, Cells::Field& field) {
    FigureView* figure = prepared.Get();
    if (!figure) {
        figure = GetFigure(field).Get();
        if (!figure) {
            figure = &RandomFigure();
            Prepare(*figure);
        }
    }
    Show(*figure);
    return *figure;
}

void FigurePool::Prepare(FigureView& figure) const {
    figure.transform().SetLocalPosition(figure.SpawnPosition());
    // Instances are reused, so the scale is reset here for Show to grow from 0 to 0.75 whatever
    // size the last use left.
    figure.transform().SetLocalScale(0.0f);
}

void FigurePool::Show(FigureView& figure) const {
    figure.gameObject().SetActive(true);
    engine::tween::Scale(figure.transform(), kOfferedScale, kShowSeconds);
}

void FigurePool::NextLevel() {
    for (const auto& figure : _activeFigure)
        figure->gameObject().SetActive(false);
}

}  // namespace Game::Scripts::Gameplay::Figures
