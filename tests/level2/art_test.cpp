#include <algorithm>

#include "fixture.h"
#include "rooms/room_art.h"

namespace level2test {

// Every label, child and nested clip that level 2's code reaches by name, on the view where it
// reaches it; the names shared by several things are looked up under their parent.
TEST_F(Level2, ArtHoldsEveryNameTheCodeReaches) {
  auto lib = rt.library("level2");
  std::vector<std::string> labels{"pg1", "pg2", "endpage"};
  for (int n = 1; n <= 16; ++n) labels.push_back("s" + std::to_string(n));
  std::vector<std::pair<std::string, std::string>> names;
  for (const char* c : {"inventory", "next_inv", "prev_inv", "nhit", "phit", "panel_mc", "pause_mc",
                        "home_mc", "walk_mc", "mute_mc", "mute_mc.mute", "pause_bg_mc.play_mc",
                        "homeup_mc.yes_btn", "homeup_mc.no_btn", "invent_mc", "name_mc", "time_mc",
                        "time_txt", "stop_action_mc"})
    for (const char* v : {"pg1", "pg2", "s13"}) names.push_back({v, c});
  for (int i = 1; i <= 15; ++i) names.push_back({"", "inventory.pos" + std::to_string(i)});
  for (int n = 1; n <= 17; ++n) names.push_back({"", "inventory.obj" + std::to_string(n)});
  for (int n = 1; n <= 6; ++n) names.push_back({"pg1", "hit" + std::to_string(n)});
  for (int n = 1; n <= 7; ++n) names.push_back({"pg2", "hit" + std::to_string(n)});
  for (int k = 1; k <= 6; ++k)
    names.push_back({"", "panel" + std::to_string(k) + "_mc.close" + std::to_string(k)});
  for (int k = 3; k <= 15; ++k) names.push_back({"s" + std::to_string(k), "back_btn"});
  const std::pair<const char*, const char*> reached[] = {
      {"pg1", "backbutton"}, {"pg1", "object1"}, {"pg1", "object2"}, {"pg1", "ybox"}, {"pg1", "box_mc"},
      {"pg1", "bulb"}, {"pg1", "pareat"}, {"pg1", "man"}, {"pg2", "pre_btn"}, {"pg2", "roler"},
      {"pg2", "man3"}, {"pg2", "ybox.keyhole"}, {"pg2", "monky"}, {"pg2", "box"}, {"pg2", "rot"},
      {"s1", "object1"}, {"s1", "box"}, {"s1", "hits1"}, {"s2", "puzz1"}, {"s2", "puzz2"}, {"s2", "puzz3"},
      {"s3", "drawerbox.boxdr"}, {"s4", "woodbox.wdbox"}, {"s4", "hits4"}, {"s5", "object2"},
      {"s5", "nosebox.nose"}, {"s6", "monkeybox.monkey1"}, {"s6", "wheel2.knop"},
      {"s7", "gunman.ghead"}, {"s7", "gunman.object16"}, {"s8", "roler.rolerhole"}, {"s8", "hits8"},
      {"s9", "roller2.rolerhole"}, {"s11", "ybox"}, {"s11", "hits11"}, {"s12", "puzzle.s1"},
      {"s12", "puzzle.s2"}, {"s12", "puzzle.s3"}, {"s13", "wheel.knop"}, {"s14", "finaldoor"},
      {"s14", "hits14"}, {"s15", "keyholebox.keyhole"}, {"s15", "eyeman.eyedr"}, {"s15", "handman.hand"},
      {"s15", "handman.head"}, {"", "panel1_mc.hourglass"}, {"", "panel2_mc.hook"},
      {"", "panel3_mc.coinpouch"}, {"", "panel4_mc.chart2"}, {"", "panel5_mc.telescope"},
      {"", "panel6_mc.clue2"}};
  for (auto& [v, p] : reached) names.push_back({v, p});
  EXPECT_EQ(stage::lintNames(*lib, "level2", labels, names), std::vector<std::string>{});
}

// The five shown places lie at the foot of the stage, with the chart beside them; slots 6 to
// 15, the other icons before they are stored and the closed panels lie out of sight.
TEST_F(Level2, OnlyTheFiveShownPlacesAndTheChartAreInSight) {
  stage::Rect screen{0, 0, 1280, 768};
  for (int i = 1; i <= 15; ++i)
    EXPECT_EQ(room->inventory.slot(i)->bounds(&rt.stage()).overlaps(screen), i <= 5) << i;
  for (int n = 1; n <= 17; ++n)
    EXPECT_EQ(room->icon(n)->bounds(&rt.stage()).overlaps(screen), n == levels::l2::kChart) << n;
  for (int k = 1; k <= 6; ++k)
    EXPECT_FALSE(at("panel" + std::to_string(k) + "_mc")->bounds(&rt.stage()).overlaps(screen)) << k;
}

}  // namespace level2test

namespace level2test {

// Every caption the player reads fits its box and stays clear of the object's children and of
// every other caption, and every child lies within its object's box: on every view with each of
// its clips on every frame, under each of the room's own overlays (pause, leaving, walkthrough),
// in every open panel with its contents on every frame, and on the strip's icons, five at a time
// in the window, on each of their frames; at the start and with every lasting state reached.
TEST_F(Level2, CaptionsStayClearAndChildrenInsideTheirObjects) {
  std::vector<std::string> labels{"pg1", "pg2"};
  for (int n = 1; n <= 16; ++n) labels.push_back("s" + std::to_string(n));
  auto panel = [](const stage::DisplayObject& d) {
    const std::string& n = d.name();
    return n.rfind("panel", 0) == 0 && n.size() > 7 && n.compare(n.size() - 3, 3, "_mc") == 0;
  };
  auto roomWide = [&](const stage::DisplayObject& d) { return panel(d) || d.name() == "inventory"; };
  for (int pass = 0; pass < 2; ++pass) {
    const std::string state = pass ? " (late)" : "";
    for (auto& label : labels) {
      go(label);
      auto check = [&](const std::string& at) {
        artlayout::expectCaptionsApart(artlayout::checkCaptions(label + " " + at + state, *room, panel));
      };
      check("");
      roomkit::onEveryFrame(*room, roomWide, check);
      for (const char* overlay : {"pause_bg_mc", "homeup_mc", "invent_mc", "name_mc"}) {
        auto* o = at(overlay);
        ASSERT_NE(o, nullptr) << overlay;
        const bool was = o->visible();
        stage::show(o);
        check(std::string("under ") + overlay);
        o->setVisible(was);
      }
    }
    for (int k = 1; k <= 6; ++k) {
      auto* p = room->findAs<stage::Clip>("panel" + std::to_string(k) + "_mc");
      ASSERT_NE(p, nullptr) << k;
      const stage::Point was{p->x(), p->y()};
      const bool shown = p->visible();
      p->setPos(575.65, 335.75);
      stage::show(p);
      const std::string where = "panel" + std::to_string(k) + "_mc";
      auto check = [&](const std::string& at) {
        artlayout::expectCaptionsApart(artlayout::checkCaptions(where + " " + at + state, *p));
      };
      check("");
      roomkit::onEveryFrame(*p, {}, check);
      p->setPos(was.x, was.y);
      p->setVisible(shown);
    }
    roomkit::expectIconsApartFiveAtATime(
        *room->inventory.clip(), levels::l2::kItems, [&](int i) { return room->icon(i); },
        [&](int k) { return room->inventory.slot(k); }, state, false);
    for (const char* f : {"ph1", "ph2", "ph3", "ph7", "ph15", "ph17", "ph23", "ph25", "ph26", "ph29", "ph30"})
      room->setFlag(f);
  }
}

}  // namespace level2test
