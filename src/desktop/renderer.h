// Draws the display tree as placeholder art on any SDL renderer (a window's, or a software one
// on a surface): fills in their colours, a coloured labelled box for named objects and shapes
// that have no art of their own, text fields, code-drawn lines and glows as outlines.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "fit.h"
#include "geometry_mesh.h"
#include "stage/display.h"
#include "text_cache.h"

namespace desktop {

// The box colour of a symbol (0xRRGGBBAA): a stable hash of its name, so a room looks the same
// on every run.
std::uint32_t placeholderColour(std::string_view symbol);

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* r) : r_(r), text_(r) {}

  // Clears to the stage colour and draws the whole tree; `fit` maps stage units to pixels.
  void draw(const stage::Stage& st, const ExactFit& fit);

 private:
  SDL_Renderer* r_;
  TextCache text_;
  mesh::Points pts_;
  std::vector<SDL_Vertex> verts_;
  ExactFit fit_;

  void drawObject(const stage::DisplayObject& o, const stage::Matrix& parent, double alpha);
  void fillPoints(const stage::Matrix& m, std::uint32_t rgba, double alpha);
  void drawTextField(const stage::TextField& t, const stage::Matrix& m, double alpha);
  void drawLabel(const std::string& text, const stage::Rect& local, const stage::Matrix& m,
                 std::uint32_t under, double alpha);
  // Draws the image over `dst` (local units) through m, cut to `clip` when it is not empty.
  void drawImage(const TextImage& img, stage::Rect dst, const stage::Rect& clip,
                 const stage::Matrix& m, SDL_Color c);
};

}  // namespace desktop
