/*
 * Fills a PlayerView in two halves, handing each member to its own reader to be overwritten in
 * place. Neither half touches the other's fields, so a full view needs both calls on the same
 * object, and only ReadStatus updates the frame number.
 */
#include "game/observation/player_view.hpp"

#include "game/config/balance_data.hpp"

namespace game::dev {

void ReadStatus(ViewSources& game, const BalanceData& balance, PlayerView& out) {
    out.frame = game.world().time().frameCount();
    out.balance = balance.Balance();
    ReadLevel(game, out.level);
    ReadWindows(game, out.windows);
    out.inputOpen = ReadInputOpen(game);
}

void ReadControls(ViewSources& game, PlayerView& out) {
    ReadButtons(game, out.buttons);
    ReadUpgrades(game, out.upgrades);
    ReadField(game, out.field);
    ReadFigure(game, out.figure);
    ReadTutorial(game, out.tutorial);
}

}  // namespace game::dev
