// Checks of a room's placeholder art as the player sees it: the captions on every view and in
// every open panel (art_layout.h checks one tree), the strip's icons in the window, what lies in
// sight, the frames of the clips the code drives, and the second generation's strip and layers.
#pragma once
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rooms/art_layout.h"
#include "rooms/kit.h"

namespace roomkit {

// Moves a panel to where it stands open; returns where it was.
template <class R>
stage::Point placeOpen(RoomTest<R>& t, stage::Clip& panel) {
  const stage::Point was{panel.x(), panel.y()};
  const auto in = t.room->config().panelMotion.in;
  panel.setPos(in.x, in.y);
  return was;
}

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
      const stage::Point was = placeOpen(t, *panel);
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

// Calls `check` with every clip below `box` on each of its frames in turn, and the clips below
// that clip on each of theirs, depth first (one clip moves at a time, the others stay on their
// frames); each clip goes back to its own frame after. Hidden objects and `skip`ped subtrees
// are left out.
inline void onEveryFrame(stage::Container& box, const std::function<bool(const stage::DisplayObject&)>& skip,
                         const std::function<void(const std::string&)>& check, const std::string& where = "") {
  const std::vector<stage::ObjPtr> kids(box.children().begin(), box.children().end());
  for (auto& k : kids) {
    if (k->parent() != &box || !k->visible() || (skip && skip(*k))) continue;
    auto* clip = dynamic_cast<stage::Clip*>(k.get());
    auto* inner = dynamic_cast<stage::Container*>(k.get());
    const std::string here = where + (where.empty() ? "" : ".") + k->name();
    if (!clip || clip->totalFrames() < 2) {
      if (inner) onEveryFrame(*inner, skip, check, here);
      continue;
    }
    const int was = clip->currentFrame();
    for (int f = 1; f <= clip->totalFrames(); ++f) {
      clip->gotoAndStop(f);
      const std::string at = here + " frame " + std::to_string(f);
      check(at);
      onEveryFrame(*clip, skip, check, at);
    }
    clip->gotoAndStop(was);
  }
}

// Icons 1 to `items` of a strip, five at a time moved into the window's slots 1 to 5 (and shown
// where `show`), keep their captions apart on the strip's every frame; the icons left outside
// the window (names from "obj") are skipped. For the rooms with engines of their own, whose
// icons and slots the caller finds.
inline void expectIconsApartFiveAtATime(stage::Clip& strip, int items,
                                        const std::function<stage::DisplayObject*(int)>& icon,
                                        const std::function<stage::DisplayObject*(int)>& slot,
                                        const std::string& state, bool show) {
  for (int first = 1; first <= items; first += 5) {
    const int last = std::min(items, first + 4);
    std::vector<std::pair<stage::DisplayObject*, stage::Point>> moved;
    for (int i = first; i <= last; ++i) {
      auto* at = slot(1 + i - first);
      moved.push_back({icon(i), {icon(i)->x(), icon(i)->y()}});
      icon(i)->setPos(at->x(), at->y());
      if (show) stage::show(icon(i));
    }
    auto outOfTheWindow = [&](const stage::DisplayObject& d) {
      return d.name().rfind("obj", 0) == 0 &&
             std::none_of(moved.begin(), moved.end(), [&](auto& m) { return m.first == &d; });
    };
    const std::string where = "icons from " + std::to_string(first);
    auto check = [&](const std::string& at) {
      artlayout::expectCaptionsApart(artlayout::checkCaptions(where + " " + at + state, strip, outOfTheWindow));
    };
    check("");
    onEveryFrame(strip, outOfTheWindow, check);
    for (auto& [o, p] : moved) o->setPos(p.x, p.y);
  }
}

// The flags stem1 to stemN for each stem: {"use", "open"}, 3 gives use1..use3, open1..open3.
inline std::vector<std::string> numbered(std::initializer_list<const char*> stems, int n) {
  std::vector<std::string> out;
  for (const char* stem : stems)
    for (int i = 1; i <= n; ++i) out.push_back(stem + std::to_string(i));
  return out;
}

// Every text field shown below `root` (a count on an icon, a code on a display) is written no
// taller than its box, so that it stays inside it.
inline void expectTextsFit(const std::string& where, const stage::DisplayObject& root) {
  if (!root.visible() || root.alpha() <= 0) return;
  if (auto* text = dynamic_cast<const stage::TextField*>(&root)) {
    const stage::Rect box = text->box;
    const double size = text->size;
    EXPECT_LE(size, box.h) << where << ": " << text->name() << " is written " << size << " high in a box "
                           << box.h << " high";
  }
  if (auto* c = dynamic_cast<const stage::Container*>(&root))
    for (auto& k : c->children()) expectTextsFit(where, *k);
}

// A second-generation room read as the player sees it, in each of `states` (a new room with
// those flags set): every view with each of its clips on every frame, every open panel 1 to
// `panels` with its contents on every frame, and the strip with its icons five at a time in
// the window, each icon on every frame. Every caption fits its box and stays clear of its
// object's children and of every other caption; every child lies within its captioned object.
template <class R>
void expectCaptionsReadOnEveryFrame(RoomTest<R>& t, int panels, int items,
                                    const std::vector<std::vector<std::string>>& states) {
  auto roomWide = [](const stage::DisplayObject& d) {
    return (d.name().rfind("panel", 0) == 0 && d.name() != "panel_stop_mc") || d.name() == "storagedevice";
  };
  auto panelOnly = [](const stage::DisplayObject& d) { return d.name().rfind("panel", 0) == 0; };
  for (auto& state : states) {
    std::string flags;
    for (auto& f : state) flags += " " + f;
    for (int f = 1; f <= t.room->totalFrames(); ++f) {
      t.renew();
      for (auto& s : state) t.room->setFlag(s);
      t.room->gotoAndStop(f);
      t.wait(10);
      const std::string label = t.room->currentLabel();
      auto check = [&](const std::string& at) {
        artlayout::expectCaptionsApart(artlayout::checkCaptions(label + " " + at + flags, *t.room, panelOnly));
        expectTextsFit(label + " " + at + flags, *t.room);
      };
      check("");
      onEveryFrame(*t.room, roomWide, check);
    }
    for (int n = 1; n <= panels; ++n) {
      auto* panel = t.room->template findAs<stage::Clip>("panel" + std::to_string(n));
      ASSERT_NE(panel, nullptr) << n;
      const stage::Point was = placeOpen(t, *panel);
      stage::show(panel);
      const std::string where = "panel" + std::to_string(n);
      auto check = [&](const std::string& at) {
        artlayout::expectCaptionsApart(artlayout::checkCaptions(where + " " + at + flags, *panel));
      };
      check("");
      onEveryFrame(*panel, {}, check);
      panel->setPos(was.x, was.y);
    }
    for (int first = 1; first <= items; first += 5) {
      const int last = std::min(items, first + 4);
      std::vector<std::pair<stage::DisplayObject*, stage::Point>> moved;
      auto* strip = t.room->strip();
      for (int i = first; i <= last; ++i) {
        auto* icon = t.room->icon(i);
        auto* slot = t.room->slot(1 + i - first);
        moved.push_back({icon, {icon->x(), icon->y()}});
        icon->setPos(slot->x(), slot->y());
      }
      const std::string where = "icons from " + std::to_string(first);
      auto inWindow = [&](const stage::DisplayObject& d) {
        return std::none_of(moved.begin(), moved.end(), [&](auto& m) { return m.first == &d; }) &&
               d.name().rfind("stobj", 0) == 0;
      };
      auto check = [&](const std::string& at) {
        artlayout::expectCaptionsApart(artlayout::checkCaptions(where + " " + at + flags, *strip));
        expectTextsFit(where + " " + at + flags, *strip);
      };
      check("");
      onEveryFrame(*strip, inWindow, check);
      for (auto& [icon, p] : moved) icon->setPos(p.x, p.y);
    }
  }
}

// On every view of the room, in each of `states` (a new room with those flags set), the view's
// own named objects shown there (hotspots, buttons, close-ups, pictures, the back button) do not
// overlap one another: overlapping objects hide each other's edges and take each other's taps.
// The strip and its arrows, the panels and the blockers are left out.
template <class R>
void expectViewObjectsApart(RoomTest<R>& t, const std::vector<std::vector<std::string>>& states) {
  auto roomWide = [](const std::string& n) {
    return n.empty() || n.rfind("panel", 0) == 0 || n == "storagedevice" || n == "stop_mc" ||
           n == "next_inv" || n == "prev_inv" || n == "nhit" || n == "phit" || n == "name_mc";
  };
  for (auto& state : states)
    for (int f = 1; f <= t.room->totalFrames(); ++f) {
      t.renew();
      for (auto& s : state) t.room->setFlag(s);
      t.room->gotoAndStop(f);
      t.wait(10);
      std::vector<stage::DisplayObject*> own;
      for (auto& c : t.room->children())
        if (c->visible() && c->alpha() > 0 && !roomWide(c->name()) && c->bounds(nullptr).w > 0) own.push_back(c.get());
      for (std::size_t a = 0; a < own.size(); ++a)
        for (std::size_t b = a + 1; b < own.size(); ++b)
          EXPECT_FALSE(own[a]->bounds(nullptr).overlaps(own[b]->bounds(nullptr)))
              << t.room->currentLabel() << ": " << own[a]->name() << " and " << own[b]->name() << " overlap ("
              << state.size() << " flags set)";
    }
}

// The captions a player reads on an object and all shown below it, in tree order.
inline std::string captionsOf(const stage::DisplayObject& o) {
  if (!o.visible() || o.alpha() <= 0) return "";
  const std::string& own = o.caption;
  std::string out = own.empty() ? "" : own + ";";
  if (auto* c = dynamic_cast<const stage::Container*>(&o))
    for (auto& k : c->children()) out += captionsOf(*k);
  return out;
}

// Clips of one view, entered with some flags set: the dials of a lock, the tiles of a board.
struct TurnedClips {
  std::string view;
  std::vector<std::string> flags, paths;
};

// A dial or tile the player turns shows on each of its frames something the others do not: its
// value, its picture.
template <class R>
void expectFramesReadApart(RoomTest<R>& t, const std::vector<TurnedClips>& cases) {
  for (auto& c : cases) {
    const std::string& label = c.view;
    t.renew();
    for (auto& s : c.flags) t.room->setFlag(s);
    t.go(label);
    for (auto& path : c.paths) {
      auto* clip = t.clip(path);
      ASSERT_NE(clip, nullptr) << label << " " << path;
      const int was = clip->currentFrame();
      std::vector<std::string> reads;
      for (int f = 1; f <= clip->totalFrames(); ++f) {
        clip->gotoAndStop(f);
        const std::string r = captionsOf(*clip);
        EXPECT_EQ(std::count(reads.begin(), reads.end(), r), 0)
            << label << " " << path << " frame " << f << " reads \"" << r << "\" as an earlier frame does";
        reads.push_back(r);
      }
      clip->gotoAndStop(was);
    }
  }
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
// Slots 1 to 5 of the 30 make the window; slots 6 to 30 lie outside it.
template <class R>
void expectIconsWaitOutsideTheWindow(RoomTest<R>& t, int items) {
  auto outside = outsideTheWindow(t);
  for (int n = 1; n <= items; ++n) {
    ASSERT_NE(t.icon(n), nullptr) << n;
    EXPECT_TRUE(t.icon(n)->visible()) << n;
    EXPECT_TRUE(outside(t.icon(n))) << n;
  }
  EXPECT_EQ(t.icon(items + 1), nullptr);
  for (int s = 1; s <= 30; ++s) {
    ASSERT_NE(t.slot(s), nullptr) << s;
    EXPECT_EQ(outside(t.slot(s)), s > 5) << s;
  }
}

// The room's children `below` lie under the panels' blocker panel_stop_mc and `above` over it
// (the views and their hotspots under it; the strip, its arrows and the panels over it), and
// stop_mc is hidden by the first start.
template <class R>
void expectTheBlockerBetween(RoomTest<R>& t, std::initializer_list<std::string_view> below,
                             std::initializer_list<std::string_view> above) {
  auto depth = [&](std::string_view name) {
    auto* o = t.room->child(name);
    return o ? static_cast<int>(t.room->indexOf(o)) : -1;
  };
  const int blocker = depth("panel_stop_mc");
  ASSERT_GE(blocker, 0);
  for (auto name : below) {
    EXPECT_GE(depth(name), 0) << name;
    EXPECT_LT(depth(name), blocker) << name;
  }
  for (auto name : above) EXPECT_GT(depth(name), blocker) << name;
  EXPECT_FALSE(t.shown("stop_mc"));
}

}  // namespace roomkit
