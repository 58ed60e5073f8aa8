// The window's picture: the stage painted in memory exactly as a screenshot is (the same
// renderer on a surface, at the size the window's renderer draws), and only the areas that
// changed uploaded into a streaming texture, which the window's renderer shows a pixel to a
// pixel. So the window shows the screenshot's pixels whatever renderer SDL gives it.
#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "offscreen.h"
#include "renderer.h"
#include "stage/display.h"

namespace desktop {

class Canvas {
 public:
  explicit Canvas(SDL_Renderer* window);
  ~Canvas() { lost(); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Brings the picture up to date with the stage, fitted to the window renderer's output;
  // true when the window must show it again. False with a message on standard error, once,
  // when the picture cannot be made at that size.
  bool paint(const stage::Stage& st);
  // Shows the picture in the window: all of it when `whole` (the window's pixels were lost, or
  // a hardware renderer, whose back buffer is not kept after a present), else only the areas
  // painted since the last present.
  void present(bool whole);
  // The window's textures were lost (render targets or the device reset): upload all anew.
  void lost();

 private:
  SDL_Renderer* window_;
  std::unique_ptr<Offscreen> target_;
  std::unique_ptr<Renderer> renderer_;
  SDL_Texture* texture_ = nullptr;
  int w_ = 0, h_ = 0;
  bool failed_ = false;
  bool keeps_ = false;             // the window renderer keeps its pixels between presents
  std::vector<SDL_Rect> unshown_;  // painted since the last present
  bool allUnshown_ = true;

  bool fit(int w, int h);
  void upload(const SDL_Rect& area);
  bool cannot(const char* what);  // says so once; false
};

}  // namespace desktop
