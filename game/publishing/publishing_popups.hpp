#pragma once
// The templates of the rating and consent popups: each its own canvas over the windows, a shade
// that takes every tap meant for what lies below, and a panel with its stars or buttons.
#include "engine/core/template.hpp"
#include "game/publishing/publishing_content.hpp"
#include "game/ui/ui_content.hpp"

namespace game {

// `at` and `colours` must outlive the templates' use.
engine::Template RateUsPopUpTemplate(const RateUsPopUpLayout& at, const UiColours& colours);
engine::Template PoliciesPopUpTemplate(const PoliciesPopUpLayout& at, const UiColours& colours);

}  // namespace game
