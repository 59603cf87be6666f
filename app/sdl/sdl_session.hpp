#pragma once
// The windowing and image libraries initialised for one run, and shut down after it.
#include <SDL.h>

namespace bb::sdl {

class SdlSession {
  public:
    // subsystems: SDL_INIT_* flags. Check ok() (and SDL_GetError) afterwards.
    explicit SdlSession(Uint32 subsystems);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return sdl_ && image_; }

  private:
    bool sdl_ = false;
    bool image_ = false;
};

}  // namespace bb::sdl
