// The app's display and lifecycle on SDL. The shell asks for full screen and a wake lock at
// start-up, before the window exists; the requests are kept and applied when it opens.
#pragma once
#include <SDL.h>

#include "device/services.h"

namespace desktop {

class SdlLifecycle : public device::Lifecycle {
 public:
  void setFullScreenExactFit() override;
  void keepAwake() override;
  void quit() override;  // ends the main loop (pushes a quit when no runtime runs)
  double loadedFraction() const override { return 1; }

  // The window opens (or closes, with nullptr). `fullScreenAllowed` is false for a window of a
  // size asked on the command line, which stays a window.
  void attach(SDL_Window* w, bool fullScreenAllowed);
  bool fullScreenAsked() const { return fullScreen_; }
  bool awakeAsked() const { return awake_; }

 private:
  SDL_Window* window_ = nullptr;
  bool allowed_ = false, fullScreen_ = false, awake_ = false;
  void apply();
};

}  // namespace desktop
