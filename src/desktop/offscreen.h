// A target without a display: a surface and a software renderer that draws into it. Its format,
// 32 bits of 8-bit channels, is one that the fills of surface_fill.h write into (the software
// renderer's own blend for it is a slow per-pixel one), and through which text images are copied
// as screenshots always had them.
#pragma once
#include <SDL.h>

namespace desktop {

class Offscreen {
 public:
  Offscreen(int w, int h);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  bool ok() const { return renderer_ != nullptr; }  // else SDL_GetError() says why
  SDL_Surface* surface() const { return surface_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace desktop
