/*
 * Ties the names of level 2's art symbols to makers for the classes that drive them. Many symbols
 * share one class, Object, and differ only in the Shape row handed to it; the others get classes
 * of their own. A close-up and its wall copy are linked by the flags, frames and item numbers
 * their rows repeat, so these have to agree with one another and with the request table in the
 * room's code.
 */
#include "levels/level2/register.h"

#include "engine/toolkit/classes.h"
#include "levels/level2/clips/objects.h"
#include "levels/level2/puzzles/locks.h"
#include "levels/level2/room.h"

namespace levels {

void registerLevel2(stage::Classes& classes) {
  using namespace l2;
  using engine::make;
  // Takes the Shape by value and moves it on, so a row written in place is not copied again at
  // this step. The named lists below are copied into their rows, which is why one list can serve
  // several.
  auto shape = [](Shape s) { return make<Object>(std::move(s)); };
  // Use{frame, target, needs, mi, flag, next, steps, ms, flagAtEnd, view}
  const std::vector<Use> keyhole{{.frame = 1, .target = "keyhole", .needs = 5, .mi = 11, .flag = "ph15", .next = 2},
                                 {.frame = 2, .target = "keybox", .flag = "ph16", .next = 3}};
  // Both roller clips take this list, so a change here reaches both. Each `needs` must be the item
  // that its `mi` removes: itemOfRequest gives item 16 for request 12 and item 12 for request 13.
  const std::vector<Use> roller{
      {.frame = 1, .target = "rolerhole", .needs = 16, .mi = 12, .flag = "ph26", .next = 2},
      {.frame = 2, .target = "leak", .needs = 12, .mi = 13, .flag = "ph27", .next = 3, .steps = {4}}};
  // Where a close-up's `offers` pair returns as the `hides` pair of its copy, change both
  // together: l2_woodbox offers {2, 4} and l2_woodbox_copy hides {2, 4}. Designated fields must
  // keep their declaration order or the row does not compile.
  engine::registerRows(classes, "level2", {
      {"level2", make<level2>()},
      // live clips on the close-ups
      {"l2_woodbox", shape({.uses = {{.target = "wdbox", .flag = "ph1"}}, .offers = {{2, 4}},
                            .restores = {{1, "ph1", 2}}})},
      {"l2_drawerbox", shape({.uses = {{.target = "boxdr", .flag = "ph2"}}, .offers = {{2, 3}},
                              .restores = {{1, "ph2", 2}}})},
      {"l2_nose", shape({.uses = {{.target = "nose", .needs = 4, .mi = 1, .flag = "ph3", .steps = {3, 4},
                                   .flagAtEnd = true}},
                         .offers = {{4, 5}}, .restores = {{1, "ph3", 4}}})},
      {"l2_monkey", shape({.uses = {{.target = "monkey1", .needs = 2, .mi = 8, .flag = "ph17", .steps = {3},
                                     .flagAtEnd = true}},
                           .offers = {{3, 13}}, .restores = {{1, "ph17", 3}}})},
      {"l2_keybox", shape({.uses = keyhole, .offers = {{3, 12}}, .restores = {{1, "ph15", 2}, {2, "ph16", 3}}})},
      {"l2_eye", shape({.uses = {{.target = "eyedr", .flag = "ph7", .next = 4},
                                 {.frame = 4, .target = "eyeball", .needs = 6, .mi = 3, .flag = "ph8", .next = 5,
                                  .view = "pg2"}},
                        .restores = {{1, "ph7", 4}, {4, "ph8", 5}}})},
      {"l2_handman", make<HandMan>()},
      {"l2_gunman", make<GunMan>()},
      {"l2_roller", shape({.uses = roller, .restores = {{2, "ph27", 4}}, .clue = {{4, "lastclu"}}})},
      {"l2_roller2", shape({.uses = roller, .restores = {{1, "ph26", 2}, {2, "ph27", 4}}, .sets = {{4, "ph28"}}})},
      {"l2_box", shape({.offers = {{2, 15}}})},
      {"l2_ybox", shape({.offers = {{2, 17}}})},
      {"puzzle1", make<DialPuzzle>()},
      {"l2_wheel", make<WheelClip>(true)},
      {"l2_wheel2", make<WheelClip>(false)},
      // far copies on the walls
      {"l2_woodbox_copy", shape({.hides = {{2, 4}}})},
      {"l2_drawerbox_copy", shape({.hides = {{2, 3}}})},
      {"l2_nose_copy", shape({.hides = {{4, 5}}})},
      {"l2_monkey_copy", shape({.hides = {{3, 13}}})},
      {"l2_ybox_copy", shape({.hides = {{2, 17}}})},
      {"l2_box_copy", shape({.hides = {{2, 15}}})},
      {"l2_gunman_copy", shape({.offers = {{4, 16}}})},
      {"l2_keybox_copy", shape({.uses = {{.frame = 1, .target = "keyhole", .needs = 5, .flag = "ph15", .next = 2},
                                         {.frame = 2, .target = "keybox", .flag = "ph16", .next = 3}},
                                .hides = {{3, 12}}, .restores = {{2, "ph16", 3}}})},
      {"l2_eye_copy", make<KnifeMan>()},
      // panel contents and item 8's pouch (icon and token)
      {"l2_hourglass", shape({.offers = {{4, 6}}})},
      {"l2_hook", shape({.offers = {{2, 8}}})},
      {"l2_coinpouch", shape({.offers = {{2, 9}, {2, 10}}})},
      {"l2_telescope", shape({.offers = {{2, 14}}})},
      {"inobj8", shape({.hides = {{2, 9}, {2, 10}}})},
  });
}

}  // namespace levels
