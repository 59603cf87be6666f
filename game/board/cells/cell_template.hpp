#pragma once
// The cell template the field instantiates once per cell: a tile whose collider takes drops, a
// hidden highlight quad, a hidden one-block piece with its power label and a landing puff.
#include "engine/core/ref.hpp"
#include "engine/core/template.hpp"
#include "engine/core/transform.hpp"
#include "game/board/board_content.hpp"

namespace game {

engine::Template MakeCellTemplate(const FieldDefinition& field,
                                  engine::Ref<engine::Transform> labels);

}  // namespace game
