/*
 * Reads the level at each render and calls the page only when being in play flips, starting from
 * not in play.
 */
#include "app/web/screen_awake.hpp"

#include "app/web/page_phone.hpp"
#include "game/observation/player_view.hpp"

namespace bb::web {

void ScreenAwake::OnRender() {
    game::dev::LevelSeen level;
    game::dev::ReadLevel(game_, level);
    const bool inPlay =
        level.present && level.started && level.result == game::dev::LevelResult::Playing;
    if (inPlay == levelInPlay_)
        return;
    levelInPlay_ = inPlay;
    bb_set_level_in_play(inPlay ? 1 : 0);
}

}  // namespace bb::web
