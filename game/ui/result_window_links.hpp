#pragma once
// What the victory and losing windows are made of: a title and one button.
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/my_button.hpp"

namespace UI {

struct ResultWindowLinks {
    engine::Ref<engine::Text> title;
    engine::Ref<MyButton> button;
};

}  // namespace UI
