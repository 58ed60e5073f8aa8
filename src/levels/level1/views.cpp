// Level 1's views as rows, in the order of their scripts: the pick-ups wired (each hidden once
// taken), the use targets wired to hitfunction, the restores "when flag F, clip P to frame N"
// (later rows of one clip win), and a hook for the copies hidden, the objects opened by a tap
// and the two three-item objects restored from their counters.
#include "levels/level1/room.h"
#include "engine/toolkit/object_clip.h"

namespace levels::l1 {

namespace {

constexpr const char* kLock = "draw1_mc.draw2_mc.dr3_mc";

level1& room1(engine::RoomBase& r) { return static_cast<level1&>(r); }

// Copies of pick-ups standing on the view, hidden once their item is taken.
void hideTaken(engine::RoomBase& r, std::initializer_list<int> items) {
  for (int n : items)
    if (r.flags.get("n", n)) stage::hide(r.child("object", n));
}

// A tap on the object opens it: its frame 2 offers what it holds (lc3fun, lc1fun, lc8fun).
void opensOnTap(engine::RoomBase& r, const char* clip) {
  r.wireTap(r.child(clip), [&r, clip] { engine::sendTo(&r, clip, 2); });
}

// The drawer lock: each part set in shows frame 2 until all three are, then the lock frame 3.
void restoreDrawer(engine::RoomBase& r) {
  auto& room = room1(r);
  const std::pair<const char*, const char*> parts[] = {
      {"h9", "first_mc"}, {"h10", "middle_mc"}, {"h11", "last_mc"}};
  for (auto& [done, p] : parts)
    if (room.flag(done) && room.count2 != 3) engine::sendTo(&r, std::string(kLock) + "." + p, 2);
  if (room.count2 == 3) engine::sendTo(&r, kLock, 3);
}

// The jewel box: each jewel set in shows frame 2 until all three are; a16 then opens the box.
void restoreJewels(engine::RoomBase& r) {
  auto& room = room1(r);
  for (int k = 1; k <= 3; ++k)
    if (room.flag("h" + std::to_string(k + 14)) && room.count3 != 3)
      engine::sendTo(&r, "jewelbox_mc.jewel" + std::to_string(k) + "_mc", 2);
  if (room.flag("a16")) engine::sendTo(&r, "jewelbox_mc", 3);
}

}  // namespace

std::vector<engine::ViewRow> views() {
  return {
      {.label = "bg1",
       .pickups = {"object8", "object9"},
       .restores = {{"a1", "dinner_mc", 2}, {"a2", "light_mc", 2}, {"a3", "coin_mc", 2},
                    {"a4", "parrot_mc", 4}, {"a5", "chair_mc", 3},
                    {"a7", "parrol_mc", 3}, {"a6", "parrol_mc", 5},  // a6 after a7: it wins
                    {"a9", "cat_mc", 2}, {"a9", "d3_mc", 2}, {"a11", "metal_mc", 5}},
       .hook = [](engine::RoomBase& r) {
         hideTaken(r, {10, 1, 5, 4});
         restoreDrawer(r);
         engine::restore(r, {{"a12", "bottle_mc", 5}, {"a13", "head_mc", 5}, {"a14", "puzbox_mc", 3}});
         restoreJewels(r);
       }},
      {.label = "page1", .spots = {"parrot_mc"}, .restores = {{"a4", "parrot_mc", 4}}},
      {.label = "page2", .pickups = {"object1"}},
      {.label = "page3", .restores = {{"a1", "dinner_mc", 2}},
       .hook = [](engine::RoomBase& r) { opensOnTap(r, "dinner_mc"); }},
      {.label = "page4", .pickups = {"object5"}, .spots = {"chair_mc"},
       .restores = {{"a5", "chair_mc", 3}, {"a9", "d3_mc", 2}}},
      {.label = "page5", .spots = {"parrol_mc"},
       .restores = {{"a2", "light_mc", 2},
                    {"a6", "parrol_mc", 5}, {"a7", "parrol_mc", 3}, {"a6", "parrol_mc", 5}},
       .hook = [](engine::RoomBase& r) { opensOnTap(r, "light_mc"); }},
      {.label = "page6", .restores = {{"a3", "coin_mc", 2}},
       .hook = [](engine::RoomBase& r) { opensOnTap(r, "coin_mc"); }},
      {.label = "page7", .spots = {"bottle_mc"}, .restores = {{"a12", "bottle_mc", 5}},
       .hook = restoreDrawer},
      {.label = "page8", .pickups = {"object10"}, .spots = {"cat_mc", "head_mc"},
       .restores = {{"a9", "cat_mc", 4}, {"a9", "d1_mc.d2_mc.d3_mc", 2}, {"a13", "head_mc", 5}},
       .hook = [](engine::RoomBase& r) { hideTaken(r, {5}); }},
      {.label = "page9", .restores = {{"a14", "puzbox_mc", 3}}},
      {.label = "page10", .hook = restoreJewels},
      {.label = "page11", .spots = {"door_mc"}},
      {.label = "page12", .spots = {"metal_mc"}, .restores = {{"a11", "metal_mc", 5}}},
  };
}

}  // namespace levels::l1
