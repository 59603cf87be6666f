/*
 * Starts SDL, then SDL_image with PNG support, and on destruction shuts down in reverse what
 * started.
 */
#include "app/sdl/sdl_session.hpp"

#include <SDL_image.h>

namespace bb::sdl {

SdlSession::SdlSession(Uint32 subsystems) {
    sdl_ = SDL_Init(subsystems) == 0;
    image_ = sdl_ && (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
}

SdlSession::~SdlSession() {
    if (image_)
        IMG_Quit();
    if (sdl_)
        SDL_Quit();
}

}  // namespace bb::sdl
