#pragma once
// Everything game code needs to animate: the tween system, handles, eases and the shortcuts.
#include "engine/tween/canvas_group_tweens.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/ease_curve.hpp"
#include "engine/tween/material_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_system.hpp"
