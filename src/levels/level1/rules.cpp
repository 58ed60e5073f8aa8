// Level 1's use table: one row per use, its effects in the table's order. remove(M) takes item
// M out of the strip and leaves its gap; pack() closes gaps one slot per pass, so use 6, which
// takes two items before it packs, can leave a double gap until later pick-ups fill it.
#include "levels/level1/room.h"

namespace levels::l1 {

namespace {

using engine::ad;
using engine::go;

engine::Effect remove(int m) {
  return engine::call([m](engine::RoomBase& r) { static_cast<level1&>(r).removeItem(m); });
}
engine::Effect pack() {
  return engine::call([](engine::RoomBase& r) { static_cast<level1&>(r).move_inv(); });
}

constexpr const char* kLock = "draw1_mc.draw2_mc.dr3_mc";
std::string part(const char* p) { return std::string(kLock) + "." + p; }
std::string jewel(int k) { return "jewelbox_mc.jewel" + std::to_string(k) + "_mc"; }

// The parrot's three items: each counts, the third feeds it.
UseRow feed(int use, int item) {
  return {.use = use, .item = item, .view = "page1", .counter = 1,
          .then = {remove(item), pack()}, .third = {ad(), go("parrot_mc", 4)}};
}
// A jewel set into its place of the jewel box; the third opens the box.
UseRow setJewel(int use, int item, int k) {
  return {.use = use, .item = item, .view = "page10", .target = "jewel" + std::to_string(k) + "_mc",
          .counter = 3, .then = {remove(item), go(jewel(k), 2), pack()},
          .third = {ad(), go("jewelbox_mc", 3)}};
}

}  // namespace

std::vector<UseRow> uses() {
  return {
      feed(1, 1),
      feed(2, 2),
      feed(3, 6),
      {.use = 4, .item = 4, .view = "page4", .then = {remove(4), go("chair_mc", 2), pack()}},
      {.use = 5, .item = 11, .view = "page5", .then = {remove(11), go("parrol_mc", 2), pack()}},
      // The cat takes the unrolled paper with its item.
      {.use = 6, .item = 10, .view = "page8", .gate = "a8",
       .then = {remove(8), remove(10), go("cat_mc", 2), pack()}},
      {.use = 7, .item = 14, .view = "page7", .then = {remove(14), go("bottle_mc", 2), pack()}},
      {.use = 8, .item = 13, .view = "page12", .gate = "a4",
       .then = {remove(13), go("metal_mc", 2), pack()}},
      // The drawer lock's three parts; use 9's third item opens the lock before the advert.
      {.use = 9, .item = 12, .view = "page7", .target = "first_mc", .counter = 2,
       .then = {remove(12), go(part("first_mc"), 2), pack()}, .third = {go(kLock, 3), ad()}},
      {.use = 10, .item = 15, .view = "page7", .target = "middle_mc", .counter = 2,
       .then = {remove(15), go(part("middle_mc"), 2), pack()}, .third = {ad(), go(kLock, 3)}},
      {.use = 11, .item = 7, .view = "page7", .target = "last_mc", .counter = 2,
       .then = {remove(7), go(part("last_mc"), 2), pack()}, .third = {ad(), go(kLock, 3)}},
      {.use = 12, .item = 17, .view = "page8", .gate = "a4",
       .then = {remove(17), go("head_mc", 2), pack()}},
      // Uses 13 and 14 work inside their panels, on any view and with a panel open.
      {.use = 13, .item = 19, .target = "box1", .then = {remove(19), go("panel3.box_mc", 2), pack()},
       .withPanel = true},
      {.use = 14, .item = 3, .target = "crown", .gate = "a4",
       .then = {remove(3), go("panel4.crown_mc", 3), pack()}, .withPanel = true},
      setJewel(15, 18, 1),
      setJewel(16, 16, 2),
      setJewel(17, 21, 3),
      {.use = 18, .item = 22, .view = "page11", .then = {remove(22), go("door_mc", 2), ad(), pack()}},
  };
}

}  // namespace levels::l1
