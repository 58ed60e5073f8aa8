// SDL events of the window turned into the stage's input: pointer (mouse or one finger) mapped
// through the exact fit, the back key, activate/deactivate and quitting.
#pragma once
#include <SDL.h>

#include "fit.h"
#include "stage/runtime.h"

namespace desktop {

// Focus lost and minimise deactivate the app, focus gained and restore activate it; the two
// are sent alternately only, so that the app is never activated twice in a row.
class ActivityGate {
 public:
  enum class Send { Nothing, Activate, Deactivate };
  Send change(bool active) {
    if (active == active_) return Send::Nothing;
    active_ = active;
    return active ? Send::Activate : Send::Deactivate;
  }

 private:
  bool active_ = true;  // the app starts in the foreground
};

class WindowInput {
 public:
  WindowInput(stage::Runtime& rt, SDL_Window* w) : rt_(rt), window_(w) {}

  // Handles one event; true when it may have changed what lies under the pointer.
  bool handle(const SDL_Event& e);

 private:
  stage::Runtime& rt_;
  SDL_Window* window_;
  ActivityGate gate_;
  bool mouseDown_ = false;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;

  stage::Point fromWindow(int x, int y) const;
  stage::Point fromTouch(float nx, float ny) const;
  void windowEvent(const SDL_WindowEvent& w);
};

}  // namespace desktop
