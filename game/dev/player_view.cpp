/*
 * Fills a caller-owned view part by part from the world, with the balance taken from the data
 * passed in. The frame number is stored beside the values, so a reader can tell which frame they
 * belong to.
 */
#include "game/dev/player_view.hpp"

#include "game/config/balance_data.hpp"

namespace game::dev {

void ReadPlayerView(engine::World& world, const BalanceData& balance, PlayerView& out) {
    out.frame = world.time().frameCount();
    out.balance = balance.Balance();
    ReadLevel(world, out.level);
    ReadWindows(world, out.windows);
    ReadButtons(world, out.buttons);
    ReadUpgrades(world, out.upgrades);
    out.inputOpen = ReadInputOpen(world);
    ReadField(world, out.field);
    ReadFigure(world, out.figure);
}

}  // namespace game::dev
