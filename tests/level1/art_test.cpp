#include <algorithm>

#include "fixture.h"
#include "rooms/room_art.h"

namespace level1test {

// Every label, child and nested clip that level 1's code reaches by name on a clip's first frame,
// on the view where it reaches it (the later frames' pick-ups the play-through reaches).
TEST_F(Level1, ArtHoldsEveryNameTheCodeReaches) {
  auto lib = rt.library("level1");
  std::vector<std::string> labels{"bg1", "endpage"};
  for (int n = 1; n <= 12; ++n) labels.push_back("page" + std::to_string(n));
  std::vector<std::pair<std::string, std::string>> names;
  for (const char* c : {"inventory", "back_btn", "next_inv", "prev_inv", "nhit", "phit",
                        "panel_stop_mc", "stop_action_mc", "hom_panel_mc"})
    for (const char* v : {"bg1", "page11", "endpage"}) names.push_back({v, c});
  for (int i = 1; i <= 15; ++i) names.push_back({"", "inventory.block" + std::to_string(i)});
  for (int n = 1; n <= 22; ++n) names.push_back({"", "inventory.obj" + std::to_string(n)});
  for (int n = 1; n <= 12; ++n) names.push_back({"bg1", "hit" + std::to_string(n)});
  for (int k = 1; k <= 4; ++k) names.push_back({"", "panel" + std::to_string(k) + ".close" + std::to_string(k)});
  for (int j = 1; j <= 16; ++j) {
    names.push_back({"page9", "puzbox_mc.tiles.p" + std::to_string(j)});
    names.push_back({"bg1", "puzbox_mc.tiles.p" + std::to_string(j)});
  }
  const std::pair<const char*, const char*> reached[] = {
      {"bg1", "object8"}, {"bg1", "object9"}, {"bg1", "object10"}, {"bg1", "object1"},
      {"bg1", "object5"}, {"bg1", "object4"}, {"bg1", "holder_mc.object4"}, {"bg1", "parrot_mc"},
      {"bg1", "draw1_mc.draw2_mc.dr3_mc.first_mc"}, {"bg1", "draw1_mc.draw2_mc.dr3_mc.middle_mc"},
      {"bg1", "draw1_mc.draw2_mc.dr3_mc.last_mc"}, {"bg1", "cat_mc"},
      {"bg1", "jewelbox_mc.jewel1_mc"}, {"page1", "parrot_mc"}, {"page2", "object1"},
      {"page2", "holder_mc.object4"}, {"page4", "object5"},
      {"page7", "draw1_mc.draw2_mc.dr3_mc.first_mc"},
      {"page7", "draw1_mc.draw2_mc.dr3_mc.middle_mc"},
      {"page7", "draw1_mc.draw2_mc.dr3_mc.last_mc"}, {"page8", "object10"}, {"page8", "object5"},
      {"page8", "cat_mc"}, {"page10", "jewelbox_mc.jewel1_mc"}, {"page10", "jewelbox_mc.jewel2_mc"},
      {"page10", "jewelbox_mc.jewel3_mc"}, {"page11", "door_mc"}, {"", "panel1.roll.roll_mc"},
      {"", "panel2.book"}, {"", "panel2.object14"}, {"", "panel3.box_mc.box1"},
      {"", "panel4.crown_mc.crown"}};
  for (auto& [v, p] : reached) names.push_back({v, p});
  EXPECT_EQ(stage::lintNames(*lib, "level1", labels, names), std::vector<std::string>{});
}

// The window's five places lie at the foot of the stage; slots 6 to 15, the parking place and
// the icons not yet stored lie out of sight; closed panels too.
TEST_F(Level1, OnlyTheWindowsFivePlacesAreInSight) {
  stage::Rect screen{0, 0, 1280, 768};
  for (int i = 1; i <= 15; ++i)
    EXPECT_EQ(room->inventory.slot(i)->bounds(&rt.stage()).overlaps(screen), i <= 5) << i;
  for (int n = 1; n <= 22; ++n)
    EXPECT_FALSE(room->icon(n)->bounds(&rt.stage()).overlaps(screen)) << n;
  auto park = room->inventory.config().park;
  EXPECT_FALSE(screen.contains(room->inventory.clip()->localToGlobal({park.x, park.y})));
  for (int k = 1; k <= 4; ++k)
    EXPECT_FALSE(at("panel" + std::to_string(k))->bounds(&rt.stage()).overlaps(screen)) << k;
}

}  // namespace level1test

namespace level1test {

// Every caption the player reads fits its box and stays clear of the object's children and of
// every other caption, and every child lies within its object's box: on every view with each of
// its clips on every frame, in every open panel with its contents on every frame, and on the
// strip's icons, five at a time in the window, on each of their frames; at the start and with
// every lasting state reached.
TEST_F(Level1, CaptionsStayClearAndChildrenInsideTheirObjects) {
  std::vector<std::string> labels{"bg1"};
  for (int n = 1; n <= 12; ++n) labels.push_back("page" + std::to_string(n));
  auto roomWide = [](const stage::DisplayObject& d) {
    return (d.name().rfind("panel", 0) == 0 && d.name() != "panel_stop_mc") || d.name() == "inventory";
  };
  auto panelOnly = [](const stage::DisplayObject& d) { return d.name().rfind("panel", 0) == 0; };
  for (int pass = 0; pass < 2; ++pass) {
    const std::string state = pass ? " (late)" : "";
    for (auto& label : labels) {
      show(label);
      auto check = [&](const std::string& at) {
        artlayout::expectCaptionsApart(artlayout::checkCaptions(label + " " + at + state, *room, panelOnly));
      };
      check("");
      roomkit::onEveryFrame(*room, roomWide, check);
    }
    for (int k = 1; k <= 4; ++k) {
      auto* panel = room->findAs<stage::Clip>("panel" + std::to_string(k));
      ASSERT_NE(panel, nullptr) << k;
      panel->setPos(613, 369);
      const std::string where = "panel" + std::to_string(k);
      auto check = [&](const std::string& at) {
        artlayout::expectCaptionsApart(artlayout::checkCaptions(where + " " + at + state, *panel));
      };
      check("");
      roomkit::onEveryFrame(*panel, {}, check);
      panel->setPos(599.45, 1200);
    }
    roomkit::expectIconsApartFiveAtATime(
        *room->inventory.clip(), 22, [&](int i) { return room->icon(i); },
        [&](int k) { return room->inventory.slot(k); }, state, true);
    for (const char* f : {"a1", "a2", "a3", "a4", "a5", "a7", "a6", "a9", "a11", "a12", "a13",
                          "a14", "a16", "h9", "h10", "h15", "h16"})
      room->setFlag(f);
  }
}

}  // namespace level1test
