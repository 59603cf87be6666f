/*
 * Turns the layout's tutorial section into a TutorialContent value, reading the size and the lift
 * through the non-negative accessor.
 */
#include "game/board/tutorial/tutorial_content.hpp"

namespace game {

TutorialContent TutorialContent::Load(const ContentNode& tutorial) {
    return {
        .fingerSize = tutorial["fingerSize"].NonNegativeFloat(),
        .fingerColor = tutorial["fingerColor"].Color(),
        .fingerLift = tutorial["fingerLift"].NonNegativeFloat(),
    };
}

}  // namespace game
