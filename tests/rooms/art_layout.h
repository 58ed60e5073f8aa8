// Checks of how placeholder art reads on screen, for any tree of display objects: every caption
// fits inside its object's box and stays clear of the object's children and of the captions of
// other objects; every child of a captioned object lies inside that object's box; no caption shows
// an internal label (a view label, a frame tag, a name prefix), nor does any instance name.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "stage/display.h"

namespace artlayout {

// The placeholder renderer writes captions 12 units high, a character about 7 wide; a caption too
// wide for its box it writes smaller, down to 8 units (a character about 4.7 wide, 10 high), and
// one that does not fit even so it leaves out.
inline constexpr double kCharWidth = 7, kCaptionHeight = 14;
inline constexpr double kMinCharWidth = 4.7, kMinCaptionHeight = 10;

// An object's own drawn box (its fills), in stage space; empty when it has none.
inline stage::Rect ownBox(const stage::DisplayObject& o) {
  stage::Rect r{};
  bool any = false;
  for (auto& f : o.fills()) {
    auto b = f.box();
    if (b.w <= 0 || b.h <= 0) continue;
    for (stage::Point p : {stage::Point{b.x, b.y}, stage::Point{b.x + b.w, b.y}, stage::Point{b.x, b.y + b.h},
                           stage::Point{b.x + b.w, b.y + b.h}}) {
      auto q = o.localToGlobal(p);
      if (!any) r = {q.x, q.y, 0, 0};
      double l = std::min(r.x, q.x), t = std::min(r.y, q.y);
      double rr = std::max(r.x + r.w, q.x), bb = std::max(r.y + r.h, q.y);
      r = {l, t, rr - l, bb - t};
      any = true;
    }
  }
  return r;
}

// The place a caption takes: centred on the object's bounds, as the renderer draws it, at full
// size or narrowed to the object's box.
inline stage::Rect captionBox(const stage::DisplayObject& o, double width) {
  auto mid = o.bounds(nullptr).centre();
  double w = std::min(width, kCharWidth * static_cast<double>(o.caption.size()));
  double h = w < kCharWidth * static_cast<double>(o.caption.size()) ? kMinCaptionHeight : kCaptionHeight;
  return {mid.x - w / 2, mid.y - h / 2, w, h};
}
// The smallest place the caption can take.
inline stage::Rect smallestCaptionBox(const stage::DisplayObject& o) {
  auto mid = o.bounds(nullptr).centre();
  double w = kMinCharWidth * static_cast<double>(o.caption.size());
  return {mid.x - w / 2, mid.y - kMinCaptionHeight / 2, w, kMinCaptionHeight};
}

// How much larger than its art an object is drawn on the stage, along x.
inline double scaleOf(const stage::DisplayObject& o) {
  auto a = o.localToGlobal({0, 0}), b = o.localToGlobal({1, 0});
  return std::hypot(b.x - a.x, b.y - a.y);
}
inline constexpr double kMiniature = 0.5;

inline bool inside(const stage::Rect& in, const stage::Rect& out, double slack = 0.5) {
  return in.x >= out.x - slack && in.y >= out.y - slack && in.x + in.w <= out.x + out.w + slack &&
         in.y + in.h <= out.y + out.h + slack;
}

// A caption a player must not read: a view label ("bg1", "zoom12"), a frame tag ("f3"), a
// name with a prefix ("zs: cut", "To zoom10") or a bare item number ("item 7").
inline bool looksInternal(const std::string& c) {
  auto word = [&](std::size_t at, const char* w) { return c.compare(at, std::string(w).size(), w) == 0; };
  for (std::size_t i = 0; i < c.size(); ++i) {
    bool start = i == 0 || !std::isalnum(static_cast<unsigned char>(c[i - 1]));
    if (!start) continue;
    if (word(i, "bg1") || word(i, "zoom") || word(i, "item ")) return true;
    if (c[i] == 'f' && i + 1 < c.size() && std::isdigit(static_cast<unsigned char>(c[i + 1]))) return true;
  }
  // A name the code builds from a number ("panel3", "hit12", "stobj4"), as a word of its own.
  auto alnum = [&](std::size_t at) { return at < c.size() && std::isalnum(static_cast<unsigned char>(c[at])); };
  for (std::size_t i = 0; i < c.size(); ++i) {
    if (i > 0 && alnum(i - 1)) continue;
    for (const char* stem : {"panel", "hit", "hitstobj", "stobj", "pos", "thing", "zoom", "bg", "close"}) {
      if (!word(i, stem)) continue;
      std::size_t d = i + std::string(stem).size(), e = d;
      while (e < c.size() && std::isdigit(static_cast<unsigned char>(c[e]))) ++e;
      if (e > d && !alnum(e)) return true;
    }
  }
  // A code name before a colon: short ("zs: cut") or holding a digit ("hit1: box").
  auto colon = c.find(':');
  if (colon == std::string::npos || c.find(' ') < colon) return false;
  std::string head = c.substr(0, colon);
  return head.size() <= 3 ||
         std::any_of(head.begin(), head.end(), [](unsigned char ch) { return std::isdigit(ch); });
}

struct Caption {
  std::string text, where;
  stage::Rect box;
};

// Walks the shown part of `root` and checks every caption there. `skip` leaves out a subtree
// (an object and all below it). Returns the captions seen, for checks across subtrees.
inline std::vector<Caption> checkCaptions(const std::string& where, stage::DisplayObject& root,
                                          const std::function<bool(const stage::DisplayObject&)>& skip = {}) {
  std::vector<Caption> seen;
  std::function<void(stage::DisplayObject&)> walk = [&](stage::DisplayObject& o) {
    if (!o.visible() || o.alpha() <= 0 || (skip && skip(o))) return;
    // The renderer labels a named object with no art of its own by its instance name.
    if (!o.name().empty() && o.fills().empty() && o.kind() != stage::Kind::Text &&
        o.kind() != stage::Kind::Stage && o.bounds(nullptr).w > 0) {
      ADD_FAILURE() << where << ": " << o.name() << " (" << o.symbolName() << ") shows its instance name";
    }
    auto own = ownBox(o);
    bool captioned = !o.caption.empty() && own.w > 0 && own.h > 0;
    if (captioned) {
      auto cap = captionBox(o, own.w);
      EXPECT_FALSE(looksInternal(o.caption)) << where << ": \"" << o.caption << "\" (" << o.name() << ")";
      // Parts of a miniature (a room view's small copy of an object) go unnamed where their
      // names do not fit: the copy's own caption names the whole.
      if (scaleOf(o) >= kMiniature) {
        EXPECT_TRUE(inside(smallestCaptionBox(o), own))
            << where << ": \"" << o.caption << "\" does not fit its box (" << o.name() << ", " << own.w << "x"
            << own.h << ")";
      }
      seen.push_back({o.caption, where + " " + o.name(), cap});
    }
    auto* c = dynamic_cast<stage::Container*>(&o);
    if (!c) return;
    for (auto& k : c->children()) {
      if (!k || !k->visible() || k->alpha() <= 0 || (skip && skip(*k))) continue;
      auto b = k->bounds(nullptr);
      if (captioned && b.w > 0 && b.h > 0) {
        EXPECT_FALSE(b.overlaps(captionBox(o, own.w)))
            << where << ": " << k->name() << " (" << k->symbolName() << ") over the caption \"" << o.caption
            << "\"";
        EXPECT_TRUE(inside(b, own)) << where << ": " << k->name() << " (" << k->symbolName()
                                    << ") sticks out of \"" << o.caption << "\"";
      }
      walk(*k);
    }
  };
  walk(root);
  return seen;
}

// No two captions on the screen cover each other (objects parked out of sight do not count).
inline void expectCaptionsApart(const std::vector<Caption>& caps, stage::Rect screen = {0, 0, 1280, 768}) {
  for (std::size_t a = 0; a < caps.size(); ++a)
    for (std::size_t b = a + 1; b < caps.size(); ++b)
      if (caps[a].box.overlaps(screen) && caps[b].box.overlaps(screen)) {
        EXPECT_FALSE(caps[a].box.overlaps(caps[b].box))
            << "\"" << caps[a].text << "\" (" << caps[a].where << ") and \"" << caps[b].text << "\" ("
            << caps[b].where << ") cover each other";
      }
}

}  // namespace artlayout
