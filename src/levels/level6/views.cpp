// Level 6's views as rows, in the order of their scripts: what each entry wires, then the
// restores "when flag F, clip P to frame N" (later rows of one clip win, so it ends on its
// furthest stage). Every close-up pushes "bg1"; "zoom18" ends the level (the room's finalView).
#include "levels/level6/room.h"

namespace levels::l6 {

namespace {

// Once the lamp is solved the room view's hotspots are hidden as well as off; item 1's picture
// on the drum hides once item 1 is taken.
std::vector<engine::Retired> roomViewRetired() {
  std::vector<engine::Retired> rows{{"drum1.thing1", {"th1"}}};
  for (int n = 1; n <= 9; ++n) rows.push_back({"hit" + std::to_string(n), {"open24"}});
  return rows;
}

}  // namespace

std::vector<engine::ViewRow> views() {
  return {
      // The display copies; once the lamp is solved the hotspots are off and the boat leaves.
      {.label = "bg1",
       .hotspots = {{"open24", false}},
       .restores = {{"open1", "drum2", 2},
                    {"use1", "place1", 6},
                    {"use2", "place2", 2},
                    {"use3", "door", 2}, {"open11", "door", 3}, {"open12", "door", 4},
                    {"open10", "door", 5},
                    {"use4", "box", 4},
                    {"use5", "locker", 3},
                    {"open5", "brownbox", 2},
                    {coinBoxFull, "coinbox", 2},
                    {"open24", "boat", 2}},
       .retired = roomViewRetired()},
      {.label = "zoom1", .restores = {{"use2", "lock", 7}}},
      {.label = "zoom2", .restores = {{"open1", "drum2", 2}}},
      {.label = "zoom3", .spots = {"place1.hitstobj1"}, .restores = {{"use1", "place1", 6}}},
      {.label = "zoom4", .spots = {"place2.hitstobj2"}, .restores = {{"use2", "place2", 7}}},
      {.label = "zoom5",
       .spots = {"door.hitstobj3"},
       .restores = {{"use3", "door", 2}, {"open11", "door", 3}, {"open12", "door", 4},
                    {"open10", "door", 5}}},
      // Frame 7; the skeleton wires its own spots.
      {.label = "zoom21",
       .restores = {{"use13", "skeliton", 6}, {"use14", "skeliton", 9}, {"use15", "skeliton", 11}}},
      {.label = "zoom6", .restores = {{"open4", "gate", 2}}},
      {.label = "zoom8", .pickups = {"monkey.thing6"}},
      {.label = "zoom9", .spots = {"box.hitstobj4"}, .restores = {{"use4", "box", 4}}},
      {.label = "zoom10", .restores = {{"open5", "brownbox", 2}}},
      {.label = "zoom12", .spots = {"locker.hitstobj5"}, .restores = {{"use5", "locker", 3}}},
      {.label = "zoom13",
       .spots = {"place3.face1.hitstobj6", "place3.face2.hitstobj7", "place3.face3.hitstobj8"},
       .restores = {{"use6", "place3.face1", 3}, {"use7", "place3.face2", 3},
                    {"use8", "place3.face3", 3}}},
      // The coin box wires its own spots.
      {.label = "zoom14", .restores = {{coinBoxFull, "coinbox", 2}}},
      // The level end: the back button shown by the common steps and hidden again, the score,
      // and "escapepage" 400 ms later; the boat moors on, to release item 1 after the page.
      {.label = "zoom18", .restores = {{"open23", "boat", 5}}},
  };
}

}  // namespace levels::l6
