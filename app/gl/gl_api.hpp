#pragma once
// The GL ES 3.0 functions, as the window's libGLESv2 and emscripten's WebGL 2 both offer them.
#include <GLES3/gl3.h>
