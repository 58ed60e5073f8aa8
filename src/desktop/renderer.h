// Draws the display tree as placeholder art on any SDL renderer (a window's, or a software one
// on a surface): fills in their colours, a coloured labelled box for named objects and shapes
// that have no art of their own, text fields, code-drawn lines and glows as halos.
//
// Each draw first turns the tree into a display list of window-space items, then paints only
// what differs from the list painted before: the pixels of items that appeared, went or
// changed, repainted from the background up within those rectangles. A draw when the stage's
// revision, the target's size and the fit are as before does nothing at all. Painting starts at
// the last opaque fill that covers the area, and a fill is painted only where no large opaque
// fill above it covers it, so that layers hidden under others cost nothing. On a software target
// fills are written straight into its pixels, opaque ones without blending, and so are opaque
// triangles (polygons, lines, turned boxes) and upright text drawn a pixel to a pixel. Labels are
// fitted to their boxes by measuring the text, and only the size chosen is rendered.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <string>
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
  // `direct`: the surface that r, a software renderer, draws into, when fills may be written
  // into it without going through r.
  explicit Renderer(SDL_Renderer* r, SDL_Surface* direct = nullptr) : r_(r), direct_(direct), text_(r) {}

  // Brings the target up to date with the tree; `fit` maps stage units to pixels. The first
  // draw, and the first after invalidate(), paints the whole target; later ones only what
  // changed. Returns whether any pixel was painted.
  bool draw(const stage::Stage& st, const ExactFit& fit);
  // The target's pixels were lost (a new window surface or texture): paint all of it next time.
  void invalidate() { valid_ = false; }
  // The areas of the target the last draw painted (none when it painted nothing).
  const std::vector<SDL_Rect>& changed() const { return dirty_; }

  // What the last draw painted, for measuring.
  struct Painted {
    long long pixels = 0;   // of the areas repainted
    long long filled = 0;   // written by opaque fills, the background's included
    long long blended = 0;  // blended by see-through fills
  };
  const Painted& painted() const { return painted_; }

 private:
  enum class Type : std::uint8_t { Rect, Triangles, Image };
  // One thing to paint, in window pixels.
  struct Item {
    Type type;
    SDL_Color colour;
    std::uint32_t first, count;  // its vertices (Triangles, Image)
    SDL_Rect rect;               // Rect: the pixels it fills; Image: those it covers one to one
    SDL_Rect box;                // every pixel it may touch
    std::uint64_t image = 0;     // Image: the text image's serial
    const TextImage* text = nullptr;
    // Image: its coverage index for rect's top-left pixel, when rect is not empty: the image
    // stands upright, a pixel of it to a pixel of the target.
    std::size_t maskAt = 0;
    std::uint64_t hash;
  };
  struct List {
    std::vector<Item> items;
    std::vector<SDL_Vertex> verts;
    void clear() {
      items.clear();
      verts.clear();
    }
  };

  SDL_Renderer* r_;
  SDL_Surface* direct_;
  TextCache text_;
  // The size each object's label was last fitted at, with what it was fitted for: found by the
  // object, used while scale, box and text are as they were.
  struct Fitted {
    double k, w, h;
    std::string text;
    int px;
  };
  std::unordered_map<const stage::DisplayObject*, Fitted> fitted_;
  mesh::Points pts_;
  ExactFit fit_;
  List list_, last_;  // being built, and as painted
  std::vector<SDL_Rect> dirty_, pieces_;
  std::vector<std::size_t> occluders_;
  bool valid_ = false;
  bool directOk_ = false;  // fills go straight into direct_
  bool queued_ = false;     // r_ holds drawing not yet on the target
  const stage::Stage* stage_ = nullptr;
  std::uint64_t revision_ = 0;  // the stage's revision when last drawn
  int w_ = 0, h_ = 0;
  std::uint32_t background_ = 0;
  Painted painted_;

  // Building the list.
  void addObject(const stage::DisplayObject& o, const stage::Matrix& parent, double alpha);
  void addPoints(const stage::Matrix& m, std::uint32_t rgba, double alpha);
  void addTextField(const stage::TextField& t, const stage::Matrix& m, double alpha);
  void addLabel(const stage::DisplayObject& o, const std::string& text, const stage::Rect& local, const stage::Matrix& m,
                std::uint32_t under, double alpha);
  // The pixel size o's label is drawn at to fit a box of w x h pixels, k pixels a stage unit; 0
  // when it fits at no size. Kept by object, as labels stay put from frame to frame.
  int labelSize(const stage::DisplayObject& o, const std::string& text, double k, double w, double h);
  // The image over `dst` (local units) through m, cut to `clip` when it is not empty.
  void addImage(const TextImage& img, stage::Rect dst, const stage::Rect& clip,
                const stage::Matrix& m, SDL_Color c);
  // Sets an image item's rect and maskAt when it maps its image's pixels one to one onto the
  // target's; v: its four corners, (s0, t0): the image pixel at the first.
  void placeOneToOne(Item& it, const SDL_Vertex* v, double s0, double t0) const;
  void push(Item it, std::uint32_t first);

  // Painting.
  bool same(const Item& a, const List& la, const Item& b, const List& lb) const;
  void findChanges();
  void paint(const SDL_Rect& area);
  // Paints c over what of `part` the large opaque rectangles from item `above` up leave showing.
  void fillVisible(const SDL_Rect& part, SDL_Color c, std::size_t above);
  void fillRect(const SDL_Rect& r, SDL_Color c);  // straight into direct_ when it can
  void paintItem(const Item& it, const SDL_Rect& area);  // within the area being painted
  void flush();  // lets r_ paint what it has queued, before pixels are written past it
};

}  // namespace desktop
