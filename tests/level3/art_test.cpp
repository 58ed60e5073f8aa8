#include <algorithm>
#include <functional>

#include "fixture.h"
#include "levels/level3/puzzles/puzzles.h"
#include "rooms/art_layout.h"

namespace level3test {

// Every child that the view scripts, the use rules and the clips reach by name stands where
// they look for it (a missing one would be skipped without a word).
TEST_F(Room3, ArtHoldsEveryNameTheViewsAndClipsReach) {
  const std::vector<std::pair<std::string, std::string>> names{
      {"bg1", "hitstobj24"},        {"bg1", "hitstobj29"},         {"bg1", "bookselfbg.g10"},
      {"bg1", "fishbowlbg.zs1"},    {"bg1", "thing2"},             {"bg1", "thing17"},
      {"bg1", "thing6bg"},          {"bg1", "thing11bg"},          {"bg1", "thing10bg"},
      {"bg1", "keyboxbg"},          {"bg1", "puzpaperbg"},         {"bg1", "redboxbg"},
      {"bg1", "place1.bulp6"},      {"bg1", "place1.bu6"},         {"bg1", "place3"},
      {"bg1", "window"},            {"bg1", "diffrencebg"},        {"bg1", "box"},
      {"bg1", "barrel1"},           {"bg1", "barrel2"},            {"bg1", "jar"},
      {"bg1", "thing33"},           {"bg1", "mirror"},             {"bg1", "greenbox.bone"},
      {"bg1", "greenbox.puzzle.g4"}, {"bg1", "greenbox.af"},       {"zoom2", "thing2"},
      {"zoom3", "fishbowl.zs1"},    {"zoom3", "fishbowl.bowel"},   {"zoom4", "bowl"},
      {"zoom5", "puzpaper.puz.g6"}, {"zoom6", "keybox.hitstobj3"}, {"zoom7", "thing6.hitstobj4"},
      {"zoom8", "thing11.hitstobj5"}, {"zoom9", "thing7.hitstobj6"}, {"zoom9", "mirror.hitstobj21"},
      {"zoom10", "thing8.hitstobj7"}, {"zoom10", "bookself.g10"},  {"zoom11", "thing9.hitstobj8"},
      {"zoom12", "thing10.hitstobj9"}, {"zoom13", "thing12"},      {"zoom14", "thing13"},
      {"zoom14", "jar1"},           {"zoom15", "thing14"},         {"zoom15", "redboxbg"},
      {"zoom15", "box"},            {"zoom16", "thing15"},         {"zoom17", "thing16"},
      {"zoom18", "thing17"},        {"zoom19", "place1.hitstobj11"}, {"zoom20", "redbox.za2"},
      {"zoom20", "redbox.zz1"},     {"zoom21", "lock.g6"},         {"zoom22", "place2.hitstobj13"},
      {"zoom22", "box"},            {"zoom23", "place4"},          {"zoom25", "hitstobj14"},
      {"zoom25", "diiffrence"},     {"zoom26", "pic.a10"},         {"zoom28", "box.hitstobj15"},
      {"zoom29", "puzzle.g4"},      {"zoom32", "barrelb.hitstobj16"}, {"zoom33", "cap"},
      {"zoom35", "barrels.hitstobj17"}, {"zoom36", "cap2"},        {"zoom38", "jar.hitstobj18"},
      {"zoom39", "fire"},           {"zoom40", "inside"},          {"zoom41", "thing33"},
      {"zoom46", "greenbox.bone"},  {"zoom47", "puzzle.g4"},       {"zoom49", "aa.a1.hit"},
      {"zoom49", "aa.a7"},          {"zoom49", "aa.hit4"},         {"zoom49", "aa.txt1"},
      {"zoom50", "place5.hitstobj30"}, {"", "panel1.clue"},        {"", "panel2.hitstobj28"},
      {"", "panel2.g6"},            {"", "panel3.unfold"},         {"", "panel4.clue"},
      {"", "panel5.card"},          {"", "panel6.puzzle.g54"},     {"", "panel6.puzzle.ball.hit"},
      {"", "panel6.puzzle.a5"},     {"", "panel7.stobj35.hitstobj23"}, {"", "panel8.card"},
      {"", "storagedevice.stobj9.stobj18.g6"},
  };
  EXPECT_EQ(stage::lintNames(*rt.library("level3"), "level3", {}, names), std::vector<std::string>{});
}

// The maze's cells lie under the ball's places and its test area is smaller than a cell, so
// the ball marks exactly the cell it stands on.
TEST_F(Room3, EachBallPlaceOverlapsItsOwnCellOnly) {
  auto* maze = room->findAs<stage::Container>("panel6.puzzle");
  auto* ball = maze->child("ball");
  auto* hit = maze->find("ball.hit");
  for (int k = 1; k <= 54; ++k) {
    auto p = levels::l3::maze::cellCentre(k);
    ball->setPos(p.x, p.y);
    for (int c = 1; c <= 54; ++c)
      EXPECT_EQ(maze->child("g", c)->hitTestObject(*hit), c == k) << k << " " << c;
  }
}

}  // namespace level3test

namespace level3test {

namespace {

// The objects a view shows itself, and the fixed controls they must leave free: the room view's
// hotspots, the back button and the inner lock's button.
struct ViewObjects {
  std::vector<stage::DisplayObject*> own, fixed;
};
ViewObjects viewObjects(engine::Room& room) {
  auto isRoomWide = [](const std::string& n) {
    return n.empty() || n.rfind("panel", 0) == 0 || n == "storagedevice" || n == "back_btn" ||
           n == "next_inv" || n == "prev_inv" || n == "nhit" || n == "phit" || n == "stop_mc";
  };
  ViewObjects v;
  v.fixed = {room.child("back_btn"), room.child("zd2")};
  for (int n = 1; n <= 27; ++n) v.fixed.push_back(room.child("hit", n));
  std::erase_if(v.fixed, [](auto* f) { return !f || !f->visible(); });
  for (auto& c : room.children()) {
    const std::string& n = c->name();
    bool hotspot = n.rfind("hit", 0) == 0 && n.rfind("hitstobj", 0) != 0;
    if (!isRoomWide(n) && !hotspot && n != "zd2" && c->visible()) v.own.push_back(c.get());
  }
  return v;
}

std::vector<std::string> viewLabels() {
  std::vector<std::string> labels{"bg1"};
  for (int n = 1; n <= 51; ++n) labels.push_back("zoom" + std::to_string(n));
  return labels;
}

}  // namespace

// On every view the objects of the view stand on the view, above the strip, and neither overlap
// one another nor the room view's hotspots, the back button or the inner lock's button.
TEST_F(Room3, ObjectsOfEachViewLeaveRoomForEachOtherAndTheControls) {
  const stage::Rect view{0, 0, 1280, 620};
  for (auto& label : viewLabels()) {
    show(label.c_str());
    auto [own, fixed] = viewObjects(*room);
    for (std::size_t a = 0; a < own.size(); ++a) {
      auto box = own[a]->bounds(&rt.stage());
      EXPECT_TRUE(artlayout::inside(box, view)) << label << " " << own[a]->name();
      for (auto* f : fixed)
        EXPECT_FALSE(box.overlaps(f->bounds(&rt.stage()))) << label << " " << own[a]->name() << " " << f->name();
      for (std::size_t b = a + 1; b < own.size(); ++b)
        EXPECT_FALSE(box.overlaps(own[b]->bounds(&rt.stage()))) << label << " " << own[a]->name() << " " << own[b]->name();
    }
  }
}

// A close-up shows its objects large, in the middle of the view: together they span at least a
// quarter of its width or a third of its height, centred within 20 units of its middle across.
TEST_F(Room3, CloseUpsShowTheirObjectsLargeAndCentred) {
  for (auto& label : viewLabels()) {
    if (label == "bg1") continue;
    show(label.c_str());
    auto own = viewObjects(*room).own;
    if (own.empty()) continue;
    stage::Rect all = own.front()->bounds(&rt.stage());
    for (auto* o : own) {
      auto b = o->bounds(&rt.stage());
      double l = std::min(all.x, b.x), t = std::min(all.y, b.y);
      all = {l, t, std::max(all.x + all.w, b.x + b.w) - l, std::max(all.y + all.h, b.y + b.h) - t};
    }
    EXPECT_TRUE(all.w >= 1280 / 4.0 || all.h >= 620 / 3.0) << label << " " << all.w << "x" << all.h;
    EXPECT_NEAR(all.centre().x, 640, 20) << label;
  }
}

// An open panel's backdrop covers the whole view, so the player reaches only the panel (its close
// control and use spots) and the strip (its icons and arrows); nothing on a view is used while
// a panel is open, so a view's objects may lie under it. On every view, each panel opened by
// its item: the close control, the panel's use spots, the strip's icons and arrows take a tap at
// their centres, and no object or control of the view does.
TEST_F(Room3, AnOpenPanelLeavesThePanelAndTheStripInReachAndCoversTheView) {
  auto& rows = room->config().panels;
  for (auto& p : rows) give(p.item);
  auto reaches = [&](stage::DisplayObject* o) {
    auto* hit = rt.input().hitAt(o->bounds(&rt.stage()).centre());
    auto* box = dynamic_cast<stage::Container*>(o);
    return hit == o || (box && box->contains(hit));
  };
  // Each arrow of the strip, or the cover that lies over it while it has nowhere to go.
  const std::pair<const char*, const char*> arrows[] = {{"prev_inv", "phit"}, {"next_inv", "nhit"}};
  for (auto& label : viewLabels()) {
    go(label);
    auto [own, fixed] = viewObjects(*room);
    own.insert(own.end(), fixed.begin(), fixed.end());
    for (auto& p : rows) {
      select(p.item);
      wait(500);
      auto where = label + " panel" + std::to_string(p.panel);
      auto* panel = room->findAs<stage::Container>("panel" + std::to_string(p.panel));
      ASSERT_NE(panel, nullptr) << where;
      for (auto [arrow, cover] : arrows) {
        auto* hit = rt.input().hitAt(room->child(arrow)->bounds(&rt.stage()).centre());
        EXPECT_TRUE(hit && (hit == room->child(arrow) || hit == room->child(cover))) << where << ": " << arrow;
      }
      for (auto& q : rows)
        if (auto* ic = room->icon(q.item); ic->visible() && ic->bounds(&rt.stage()).overlaps({0, 0, 1280, 768})) {
          EXPECT_TRUE(reaches(ic)) << where << ": icon " << q.item;
        }
      std::function<void(stage::Container&)> spots = [&](stage::Container& c) {
        for (auto& k : c.children()) {
          if (!k->visible()) continue;
          if (k->name().rfind("hitstobj", 0) == 0) {
            EXPECT_TRUE(reaches(k.get())) << where << ": " << k->name();
          }
          if (auto* kc = dynamic_cast<stage::Container*>(k.get())) spots(*kc);
        }
      };
      spots(*panel);
      for (auto* o : own) EXPECT_FALSE(reaches(o)) << where << ": " << o->name();
      EXPECT_TRUE(tap("panel" + std::to_string(p.panel) + ".close" + std::to_string(p.panel))) << where;
      wait(1000);
    }
  }
}

}  // namespace level3test

namespace level3test {

// Every panel's close control and contents stand inside the panel's place when it is open, on
// each frame of the panel and of its contents.
TEST_F(Room3, PanelContentsStayInsideTheOpenPanel) {
  const stage::Rect place{257, 89, 600, 440};
  auto inside = [&](const stage::DisplayObject& o) {
    auto b = o.bounds(&rt.stage());
    return b.x >= place.x && b.y >= place.y && b.x + b.w <= place.x + place.w &&
           b.y + b.h <= place.y + place.h;
  };
  for (int n = 1; n <= 8; ++n) {
    auto* panel = room->findAs<stage::Clip>("panel" + std::to_string(n));
    ASSERT_NE(panel, nullptr) << n;
    panel->setPos(557, 309);
    for (int pf = 1; pf <= panel->totalFrames(); ++pf) {
      panel->gotoAndStop(pf);
      std::vector<stage::ObjPtr> kids(panel->children().begin(), panel->children().end());
      for (auto& k : kids) {
        if (k->name().empty()) continue;
        auto* clip = dynamic_cast<stage::Clip*>(k.get());
        for (int f = 1; f <= (clip ? clip->totalFrames() : 1); ++f) {
          if (clip) clip->gotoAndStop(f);
          EXPECT_TRUE(inside(*k)) << "panel" << n << " frame " << pf << ": " << k->name() << " frame " << f;
        }
      }
    }
  }
}

}  // namespace level3test

namespace level3test {

// Every caption the player reads fits its box and stays clear of the object's children and of
// every other caption, and every child lies within its object's box: on every view and on every
// frame of every open panel, at the start and with every stage reached.
TEST_F(Room3, CaptionsStayClearAndChildrenInsideTheirObjects) {
  std::vector<std::string> labels{"bg1"};
  for (int n = 1; n <= 51; ++n) labels.push_back("zoom" + std::to_string(n));
  auto panel = [](const stage::DisplayObject& d) {
    return d.name().rfind("panel", 0) == 0 && d.name() != "panel_stop_mc";
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (auto& label : labels) {
      go(label);
      artlayout::expectCaptionsApart(artlayout::checkCaptions(label, *room, panel));
    }
    for (int n = 1; n <= 8; ++n) {
      auto* p = room->findAs<stage::Clip>("panel" + std::to_string(n));
      ASSERT_NE(p, nullptr) << n;
      p->setPos(557, 309);
      p->setVisible(true);
      std::vector<stage::ObjPtr> kids(p->children().begin(), p->children().end());
      for (auto& k : kids)
        if (auto* content = dynamic_cast<stage::Clip*>(k.get()); content && !k->name().empty())
          for (int f = 1; f <= content->totalFrames(); ++f) {
            content->gotoAndStop(f);
            auto where = "panel" + std::to_string(n) + " frame " + std::to_string(f);
            artlayout::expectCaptionsApart(artlayout::checkCaptions(where, *p));
          }
      p->setPos(594.15, 1406.3);
      p->setVisible(false);
    }
    for (int n = 1; n <= 37; ++n) room->setFlag("use" + std::to_string(n));
    for (int n = 1; n <= 40; ++n) room->setFlag("open" + std::to_string(n));
  }
}

}  // namespace level3test
