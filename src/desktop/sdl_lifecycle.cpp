#include "sdl_lifecycle.h"

#include "stage/runtime.h"

namespace desktop {

void SdlLifecycle::setFullScreenExactFit() {
  // The stage is always stretched to the window on both axes (see ExactFit); what is left to do
  // here is the full screen itself.
  fullScreen_ = true;
  apply();
}

void SdlLifecycle::keepAwake() {
  awake_ = true;
  apply();
}

void SdlLifecycle::quit() {
  if (stage::hasRuntime()) {
    stage::rt().quit();
    return;
  }
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

void SdlLifecycle::attach(SDL_Window* w, bool fullScreenAllowed) {
  window_ = w;
  allowed_ = fullScreenAllowed;
  apply();
}

void SdlLifecycle::apply() {
  if (!window_) return;
  if (awake_) SDL_DisableScreenSaver();
  if (fullScreen_ && allowed_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN))
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace desktop
