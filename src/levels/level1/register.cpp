/*
 * Fills the class registry with one table that pairs each art symbol with the clip class and the
 * data that run it. Most objects are an Opener with its own Opening, so they differ in their rows
 * and not in code. Each row made by copy() names the frame where its object comes to rest and the
 * items offered there, so a change to an object's end frame or items has to be made in both rows.
 */
#include "levels/level1/register.h"

#include "engine/toolkit/classes.h"
#include "levels/level1/clips/objects.h"
#include "levels/level1/clips/promotion.h"
#include "levels/level1/puzzles/tiles.h"
#include "levels/level1/room.h"

namespace levels {

void registerLevel1(stage::Classes& classes) {
  using namespace l1;
  using engine::make;
  using Items = std::vector<int>;
  auto copy = [](int frame, Items items) { return make<Copy>(frame, std::move(items)); };
  // Fields left out keep Opening's defaults, from 2, end 2 and 300 ms: l1_dinner sets a1 and
  // offers items 2 and 3 as soon as it reaches frame 2. With end 5, l1_bottle steps through frames
  // 2, 3 and 4 and reaches its end frame after 3 x 300 = 900 ms. With from and end both 3, nothing
  // steps and frame 3 acts at once.
  auto opens = [](Opening o) { return make<Opener>(std::move(o)); };
  // The named fields must follow the order in which Opening declares them, or the row does not
  // compile. l1_door leads out of the level: frames 2 and 3 take 600 ms together, then frame 4
  // calls finalfun.
  engine::registerRows(classes, "level1", {
      {"level1", make<level1>()},
      // close-up objects: Opening{from, end, ms, state, items, hidesBack, showsBack, targets,
      // tap, opens, ends}
      {"l1_parrot", make<Parrot>()},
      {"l1_dinner", opens({.state = "a1", .items = {2, 3}})},
      {"l1_chair", opens({.end = 3, .ms = 100, .state = "a5", .items = {11}, .hidesBack = true,
                          .showsBack = true})},
      {"l1_light", opens({.state = "a2", .items = {6}})},
      {"l1_parrol", make<SecondParrot>()},
      {"l1_coin", opens({.state = "a3", .items = {7}})},
      {"l1_bottle", opens({.end = 5, .state = "a12", .items = {15}, .hidesBack = true,
                           .showsBack = true})},
      {"l1_lock", opens({.from = 3, .end = 3, .items = {17}, .targets = {"first_mc", "middle_mc", "last_mc"}})},
      {"l1_cat", opens({.end = 4, .hidesBack = true, .showsBack = true,
                        .opens = "d1_mc.d2_mc.d3_mc"})},
      {"l1_drawer", opens({.state = "a9", .items = {13}})},
      {"l1_head", opens({.end = 5, .state = "a13", .items = {18}, .hidesBack = true,
                         .showsBack = true})},
      {"l1_puzbox", opens({.from = 3, .end = 3, .state = "a14", .items = {19}, .showsBack = true})},
      {"l1_jewelbox", opens({.from = 3, .end = 3, .state = "a16", .items = {22},
                             .targets = {"jewel1_mc", "jewel2_mc", "jewel3_mc"}})},
      {"l1_door", opens({.end = 4, .hidesBack = true, .ends = true})},
      {"l1_metal", opens({.end = 5, .state = "a11", .items = {16}, .hidesBack = true,
                          .showsBack = true})},
      {"l1_holder", opens({.end = 1, .items = {4}})},
      {"l1_tiles", make<TilePuzzle>(true)},
      // panels and their contents
      {"l1_panel1", make<Panel>(1, 0)},
      {"l1_panel2", make<Panel>(2, 14)},
      {"l1_panel3", make<Panel>(3, 0)},
      {"l1_panel4", make<Panel>(4, 0)},
      {"l1_roll", opens({.state = "a8", .tap = "roll_mc"})},
      {"l1_box", opens({.end = 3, .items = {20}, .targets = {"box1"}})},
      {"l1_crown", opens({.from = 3, .end = 5, .items = {21}, .targets = {"crown"}})},
      // passive copies on the room view (and the drawer's on "page4"): the frame that hides the
      // pictures of the items taken
      {"l1_parrot_copy", copy(4, {})},
      {"l1_dinner_copy", copy(2, {2, 3})},
      {"l1_chair_copy", copy(3, {11})},
      {"l1_light_copy", copy(2, {6})},
      {"l1_parrol_copy", copy(5, {12})},
      {"l1_coin_copy", copy(2, {7})},
      {"l1_bottle_copy", copy(5, {15})},
      {"l1_lock_copy", copy(3, {17})},
      {"l1_drawer_copy", copy(2, {13})},
      {"l1_head_copy", copy(5, {18})},
      {"l1_puzbox_copy", copy(3, {19})},
      {"l1_jewelbox_copy", copy(3, {22})},
      {"l1_metal_copy", copy(5, {16})},
      {"l1_holder_copy", copy(1, {4})},
      {"l1_tiles_copy", make<TilePuzzle>(false)},  // the copy's own live puzzle
      // promotion buttons (the room's code never touches them)
      {"l1_moregames", make<MoreGames>()},
      {"l1_dolike", make<DoLike>()},
  });
}

}  // namespace levels
