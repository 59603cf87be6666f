#pragma once
// The publishing subsystem's part of the game scene: one object that survives scene loads with
// the build settings, analytics, level timer and advertising managers, and the rating and
// consent managers on objects of their own (each may remove itself); and the victory window's
// hookup to the rewarded ads.
#include "engine/core/world.hpp"
#include "game/publishing/publishing_content.hpp"
#include "game/ui/ui_content.hpp"
#include "game/ui/victory_window.hpp"

namespace game {

// `content` and `colours` must outlive the world's use of them (the popups are made later).
void BuildPublishing(engine::World& world, const PublishingContent& content,
                     const UiColours& colours);

// Keeps the window listening for rewarded ads while its object is active.
void LinkVictoryWindow(UI::VictoryWindow& victoryWindow);

}  // namespace game
