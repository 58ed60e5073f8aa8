/*
 * Paints the stage once, without a window, into an offscreen surface and writes that surface out
 * as a PNG. A bad size, a target that cannot be made and a failed write each print a message and
 * return false.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <iostream>
#include <tuple>

#include "desktop.h"
#include "offscreen.h"
#include "renderer.h"

namespace desktop {

bool saveScreenshot(stage::Runtime& rt, const std::string& pngPath, std::optional<std::pair<int, int>> size) {
  // A software renderer on a plain surface: no video subsystem, so no display is needed.
  const stage::Stage& st = rt.stage();
  int w = static_cast<int>(std::lround(st.stageWidth)), h = static_cast<int>(std::lround(st.stageHeight));
  if (size) std::tie(w, h) = *size;
  // Checked after the override, so a requested size is held to the same 1 to 16384 range as the
  // stage's own.
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
    std::cerr << "escape: cannot take a screenshot of a " << w << "x" << h << " stage\n";
    return false;
  }
  Offscreen target(w, h);
  if (!target.ok()) {
    std::cerr << "escape: cannot render a screenshot: " << SDL_GetError() << "\n";
    return false;
  }
  {
    Renderer renderer(target.renderer(), target.surface());
    renderer.draw(st, ExactFit::of(w, h, st.stageWidth, st.stageHeight));
    // Runs whatever drawing is still queued, so the surface holds the whole picture before it is
    // saved.
    SDL_RenderPresent(target.renderer());
  }
  if (IMG_SavePNG(target.surface(), pngPath.c_str()) != 0) {
    std::cerr << "escape: cannot write " << pngPath << ": " << IMG_GetError() << "\n";
    return false;
  }
  return true;
}

}  // namespace desktop
