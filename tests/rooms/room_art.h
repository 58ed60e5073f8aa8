// Checks of a first-generation room's placeholder art as the player sees it: the captions on
// every view and in every open panel (art_layout.h checks one tree), the strip's icons in the
// window, what lies in sight, and the frames of the clips the code drives.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "rooms/art_layout.h"
#include "rooms/kit.h"

namespace roomkit {

// Every caption fits its box and stays clear of its object's children and of every other
// caption, and every child lies within its captioned object's box: on each view and in each of
// panels 1 to `panels` (on every frame of its content), once at the start and once more after
// every flag of `stages` is set.
template <class R>
void expectCaptionsReadOnEveryView(RoomTest<R>& t, const std::vector<std::string>& labels, int panels,
                                   const std::vector<std::string>& stages) {
  auto roomWide = [](const stage::DisplayObject& d) {
    return d.name().rfind("panel", 0) == 0 && d.name() != "panel_stop_mc";
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (auto& label : labels) {
      t.go(label);
      artlayout::expectCaptionsApart(artlayout::checkCaptions(label, *t.room, roomWide));
    }
    for (int n = 1; n <= panels; ++n) {
      auto* panel = t.room->template findAs<stage::Clip>("panel" + std::to_string(n));
      ASSERT_NE(panel, nullptr) << n;
      const auto in = t.room->config().panelMotion.in;
      const stage::Point was{panel->x(), panel->y()};
      panel->setPos(in.x, in.y);
      for (auto& k : panel->children())
        if (auto* content = dynamic_cast<stage::Clip*>(k.get());
            content && !k->name().empty() && k->name().rfind("close", 0) != 0)
          for (int f = 1; f <= content->totalFrames(); ++f) {
            content->gotoAndStop(f);
            artlayout::expectCaptionsApart(
                artlayout::checkCaptions("panel" + std::to_string(n) + " frame " + std::to_string(f), *panel));
          }
      panel->setPos(was.x, was.y);
    }
    for (auto& f : stages) t.room->setFlag(f);
  }
}

// The strip's icons 1 to `items`, five at a time in the window's slots, are captioned so that
// their captions fit and stay apart.
template <class R>
void expectStripIconsNamed(RoomTest<R>& t, int items) {
  for (int first = 1; first <= items; first += 5) {
    const int last = std::min(items, first + 4);
    for (int i = first; i <= last; ++i) {
      auto* slot = t.room->slot(1 + i - first);
      t.room->icon(i)->setPos(slot->x(), slot->y());
    }
    artlayout::expectCaptionsApart(artlayout::checkCaptions("icons from " + std::to_string(first), *t.room->strip()));
    for (int i = first; i <= last; ++i) t.room->icon(i)->setPos(-200, 675);
  }
}

// The window's five places lie on the stage; markers 6 to `markers`, the parking place and the
// icons 1 to `items` not yet stored lie out of sight.
template <class R>
void expectOnlyTheWindowInSight(RoomTest<R>& t, int markers, int items, stage::Rect screen = {0, 0, 1280, 768}) {
  for (int i = 1; i <= markers; ++i)
    EXPECT_EQ(t.room->slot(i)->bounds(&t.rt.stage()).overlaps(screen), i <= 5) << "pos" << i;
  for (int n = 1; n <= items; ++n)
    EXPECT_FALSE(t.room->icon(n)->bounds(&t.rt.stage()).overlaps(screen)) << "stobj" << n;
  auto park = t.room->config().strip.park;
  EXPECT_FALSE(screen.contains(t.room->strip()->localToGlobal({park.x, park.y})));
}

// Each symbol of `library` has at least the frames given.
inline void expectFrames(const stage::Library& library, const std::vector<std::pair<const char*, int>>& frames) {
  for (auto& [s, n] : frames) {
    const stage::Symbol* sym = library.find(s);
    ASSERT_NE(sym, nullptr) << s;
    EXPECT_GE(sym->frames, n) << s;
  }
}

// The room's frames carry these labels, one a frame in this order, and there are no more.
inline void expectViewsInOrder(const stage::Clip& room, std::initializer_list<const char*> labels) {
  EXPECT_EQ(room.totalFrames(), static_cast<int>(labels.size()));
  int f = 1;
  for (const char* l : labels) EXPECT_EQ(room.frameOf(l), f++) << l;
}

// Whether an object lies outside the strip's window (beyond its slots 1 to 5, with a margin).
template <class R>
auto outsideTheWindow(const RoomTest<R>& t) {
  const double left = t.room->inventory.xpos[1] - 60, right = t.room->inventory.xpos[5] + 60;
  return [left, right](const stage::DisplayObject* o) { return o->x() < left || o->x() > right; };
}

// Icons 1 to `items` wait visible outside the window from the start (the second generation's
// strip), and there is no icon after them.
template <class R>
void expectIconsWaitOutsideTheWindow(RoomTest<R>& t, int items) {
  auto outside = outsideTheWindow(t);
  for (int n = 1; n <= items; ++n) {
    ASSERT_NE(t.icon(n), nullptr) << n;
    EXPECT_TRUE(t.icon(n)->visible()) << n;
    EXPECT_TRUE(outside(t.icon(n))) << n;
  }
  EXPECT_EQ(t.icon(items + 1), nullptr);
}

}  // namespace roomkit
