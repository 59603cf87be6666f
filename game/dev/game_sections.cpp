/*
 * Registers the snapshot's named sections. The balance reader keeps a raw pointer, so the balance
 * data must outlive every use of the snapshot.
 */
#include "game/dev/game_sections.hpp"

namespace game::dev {

void AddGameSections(StateSnapshot& snapshot, const GameContent& content) {
    const BalanceData* balance = content.config.balance.get();
    snapshot.Add("balance", [balance](engine::World&) { return balance->Balance(); });
    snapshot.Add("level", LevelState);
    snapshot.Add("windows", WindowsShown);
    snapshot.Add("buttons", VisibleButtons);
}

}  // namespace game::dev
