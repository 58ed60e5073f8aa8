/*
 * Builds the third level's configuration and connects the room's hooks to its parts. The
 * constructor hands the tables to Room. With ESCAPE_LEVEL3_PARTS defined, use rules, view scripts
 * and fun1 come from the l3 code; without it, fun1 does nothing and only the tap from "zoom28" to
 * "zoom29" is wired.
 */
#include "levels/level3/level3.h"

#ifdef ESCAPE_LEVEL3_PARTS
#include "levels/level3/parts.h"
#endif

namespace levels {

engine::RoomConfig level3Config() {
  engine::RoomConfig c;
  c.level = 3;
  c.finalView = "zoom51";
  c.bg1array = {"",       "zoom10", "zoom2",  "zoom3",  "zoom5",  "zoom6",  "zoom9",
                "zoom7",  "zoom8",  "zoom11", "zoom12", "zoom13", "zoom14", "zoom15",
                "zoom16", "zoom17", "zoom18", "zoom19", "zoom20", "zoom22", "zoom25",
                "zoom28", "zoom35", "zoom32", "zoom38", "zoom41", "zoom46", "zoom23"};
  c.strip = {};  // 37 items, 30 slots, pages over slots 1 to 15 and from 21 down
  c.panels = {
      {1, 3, "open3", {"th4"}, "fr1"},    {2, 9, "", {"th18"}, "fr2"},
      {3, 21, "", {"th22"}, "fr3"},       {4, 22, "", {"th23"}, "fr4"},
      {5, 25, "open30", {"th26"}, "fr5"}, {6, 26, "", {"th27"}, "fr6"},
      {7, 35, "", {"th36"}, "fr7"},       {8, 31, "vt1", {"th37"}, "fr8"},
  };
  // A row's number and flag match what a solved puzzle sets and releases: the clock sets open40,
  // then releases 7.
  c.releases = {
      {1, "open4", "fr12", 3},
      {3, "open26", "fr14", 25},
      {6, "open35", "fr15", 36},
      {7, "open40", "fr16", 31},
  };
  c.counted = {12, 6, {12, 13, 14, 15, 16, 17}};
  c.stepsOutliveView = true;
#ifdef ESCAPE_LEVEL3_PARTS
  c.rules = l3::useRules();
#endif
  return c;
}

level3::level3() : Room(level3Config()) {}

void level3::zd2fun() { showView("zoom29"); }

void level3::fun1() {
#ifdef ESCAPE_LEVEL3_PARTS
  l3::fun1(*this);
#endif
}

// onevar1 lets this act once after th34 is set. It is spent even when no mirror is found; Mirror's
// frame 5 checks th34 itself.
void level3::pickupStep() {
  if (!flag("th34") || flag("onevar1")) return;
  setFlag("onevar1");
  if (auto* m = childAs<stage::Clip>("mirror")) m->gotoAndStop(6);
}

void level3::viewScript(int, const std::string& label) {
#ifdef ESCAPE_LEVEL3_PARTS
  l3::runView(*this, label);
#else
  if (label == "zoom28")
    if (auto* b = child("zd2")) {
      b->buttonMode = true;
      b->on<&level3::zd2fun>(stage::Ev::PointerDown, *this);
    }
#endif
}

}  // namespace levels
