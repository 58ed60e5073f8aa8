#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <iostream>
#include <memory>

#include "desktop.h"
#include "renderer.h"

namespace desktop {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

}  // namespace

bool saveScreenshot(stage::Runtime& rt, const std::string& pngPath) {
  // A software renderer on a plain surface: no video subsystem, so no display is needed.
  const stage::Stage& st = rt.stage();
  int w = static_cast<int>(std::lround(st.stageWidth)), h = static_cast<int>(std::lround(st.stageHeight));
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
    std::cerr << "escape: cannot take a screenshot of a " << w << "x" << h << " stage\n";
    return false;
  }
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    std::cerr << "escape: cannot make a screenshot surface: " << SDL_GetError() << "\n";
    return false;
  }
  {
    std::unique_ptr<SDL_Renderer, RendererDeleter> r(SDL_CreateSoftwareRenderer(surface.get()));
    if (!r) {
      std::cerr << "escape: cannot render a screenshot: " << SDL_GetError() << "\n";
      return false;
    }
    Renderer renderer(r.get());
    renderer.draw(st, ExactFit{});
    SDL_RenderPresent(r.get());
  }
  if (IMG_SavePNG(surface.get(), pngPath.c_str()) != 0) {
    std::cerr << "escape: cannot write " << pngPath << ": " << IMG_GetError() << "\n";
    return false;
  }
  return true;
}

}  // namespace desktop
