// Level 5's views as rows, in the order of their scripts: what each entry wires, then the
// restores "when flag F, clip P to frame N" (later rows of one clip win, so it ends on its
// furthest stage).
#include "levels/level5/room.h"

namespace levels::l5 {

namespace {

using engine::Restore;

// The pot's resting stages pv1 to pv9 and its end pan11, on "zoom34" and the room view.
std::vector<Restore> potStages() {
  return {{"pv1", "pot", 2},  {"pv2", "pot", 4},  {"pv3", "pot", 7},
          {"pv4", "pot", 9},  {"pv5", "pot", 12}, {"pv6", "pot", 14},
          {"pv7", "pot", 16}, {"pv8", "pot", 19}, {"pv9", "pot", 21},
          {"pan11", "pot", 28}};
}

// The four lock keys, key by key: a key item fitted (use10 to use13), then turned (use14 to
// use17): in the yellow box of "zoom21", or in its locks lock1 to lock4 on the room view.
std::vector<Restore> lockKeys(bool roomView) {
  std::vector<Restore> rows;
  for (int k = 1; k <= 4; ++k) {
    const std::string key = roomView ? "yellowbox.lock" + std::to_string(k) + ".key" + std::to_string(k)
                                     : "yellowbox.key" + std::to_string(k);
    const std::string fitted = "use" + std::to_string(9 + k), turned = "use" + std::to_string(13 + k);
    rows.push_back({engine::AllOf(fitted.c_str()), key, 2});
    rows.push_back({engine::AllOf(turned.c_str()), key, 9});
  }
  rows.push_back({allKeysTurned, "yellowbox", 2});
  return rows;
}

// The room view's restores, in the order of its script: door1, the box, the maze holder, the
// skull, the yellow box's keys and the box, the cage, door2, the pot.
std::vector<Restore> roomViewRestores() {
  std::vector<Restore> rows{
      // door1 shows 4 once open4 holds, else 2 once open1 holds, else 1
      {"ts4", "door1.handle", 9},
      {"open1", "door1", 2}, {"open1", "door1.handle", 9},
      {"ts7", "door1.wheel1", 2},
      {"open4", "door1", 4}, {"open4", "door1.wheel", 6},
      {"open3", "box", 2},
      {"use8", "puzzle", 2}, {"open12", "puzzle", 3},
      {"open25", "skul", 3}};
  for (auto& r : lockKeys(true)) rows.push_back(r);
  for (auto& r : std::vector<Restore>{{"pan10", "parrot.parrotcage", 11},
                                      {"use25", "door2", 2}, {"pan12", "door2", 3}, {"ts3", "door2", 4}})
    rows.push_back(r);
  for (auto& r : potStages()) rows.push_back(r);
  return rows;
}

}  // namespace

std::vector<engine::ViewRow> views() {
  return {
      {.label = "bg1",
       .hideTaken = {1, 2, 3, 4, 5, 9, 36, 39},
       .restores = roomViewRestores(),
       // After the bomb, door2's exit control takes the taps of that part of the room.
       .retired = {{"hit20", {"ts3"}}}},
      {.label = "zoom1", .pickups = {"thing1"}},
      {.label = "zoom2",
       .spots = {"handle.handlein.hitstobj1"},
       .restores = {{"ts4", "handle.handlein", 9}, {"ts", "handle.handlein", 11}}},
      {.label = "zoom3", .restores = {{"open1", "door1", 2}, {"open4", "door1", 3}}},
      {.label = "zoom4", .pickups = {"thing2"}},
      {.label = "zoom5", .pickups = {"thing3"}},
      {.label = "zoom6", .pickups = {"thing4"}},
      {.label = "zoom7", .pickups = {"thing5"}},
      {.label = "zoom8", .restores = {{"open3", "box", 2}}},
      // "zoom10" holds the box's dial lock; no script names anything on it.
      {.label = "zoom11",
       .spots = {"wheel.wheelin.hitstobj6"},
       .restores = {{"ts7", "wheel.wheelin", 2}, {"ts1", "wheel.wheelin", 7}}},
      {.label = "zoom13",
       .spots = {"puzzle.hitstobj8"},
       .restores = {{"use8", "puzzle", 2}, {"open12", "puzzle", 3}}},
      {.label = "zoom14", .pickups = {"thing9"}},
      // The paper shows unrevealed on every entry.
      {.label = "zoom15", .spots = {"paper.hitstobj7"}},
      {.label = "zoom21",
       .spots = {"yellowbox.key1.hitstobj10", "yellowbox.key2.hitstobj11",
                 "yellowbox.key3.hitstobj12", "yellowbox.key4.hitstobj13"},
       .restores = lockKeys(false),
       .hook = [](engine::RoomBase& r) {
         if (allKeysTurned.holds(r)) r.blocker(false);
       }},
      {.label = "zoom23", .restores = {{"open25", "skul", 3}}},
      {.label = "zoom24", .enter = {engine::set("open26")}},  // the gate of drum 2's lock
      {.label = "zoom30", .pickups = {"thing36"}},
      // A cage left between item 37's use and its frame 12 opens again on the next entry, so its
      // piece of item 14 is offered.
      {.label = "zoom32",
       .spots = {"parrot.parrotcage.hitstobj27"},
       .restores = {{"use27", "parrot.parrotcage", 11}, {"pan10", "parrot.parrotcage", 12}}},
      {.label = "zoom33", .pickups = {"thing39"}},
      {.label = "zoom34",
       .pickups = {"drum.thing9"},
       .spots = {"pot.hitstobj24"},
       .restores = potStages()},
      {.label = "zoom35",
       .spots = {"locker.hitstobj25"},
       .restores = {{"use25", "locker", 5}, {"ts2", "locker", 6}}},
      {.label = "zoom37", .restores = {{"pan12", "door2", 3}}},
      {.label = "zoom39", .spots = {"bomb.hitstobj26"}},
      // "zoom42" ends the level (the room's final view).
  };
}

}  // namespace levels::l5
