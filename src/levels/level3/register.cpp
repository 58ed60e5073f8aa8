/*
 * Ties each art symbol of level 3 to the class that drives it, in one table handed to the engine
 * under the library name "level3". A row pairs a symbol name with a class and the arguments that
 * set this symbol apart, so one class can serve several symbols, as Drawer and DialLock do. The
 * behaviour itself lives in the clip and puzzle classes; the room is bound by the first row, like
 * the clips.
 */
#include "levels/level3/register.h"

#include "engine/toolkit/classes.h"
#include "engine/toolkit/display_copy.h"
#include "levels/level3/clips/barrels.h"
#include "levels/level3/clips/bowls.h"
#include "levels/level3/clips/boxes.h"
#include "levels/level3/clips/containers.h"
#include "levels/level3/clips/cutscene.h"
#include "levels/level3/clips/exit.h"
#include "levels/level3/clips/fire.h"
#include "levels/level3/clips/lamp.h"
#include "levels/level3/clips/mirror.h"
#include "levels/level3/clips/panel_parts.h"
#include "levels/level3/puzzles/puzzles.h"
#include "levels/level3/room.h"

namespace levels {

// Call this from running code, not from a static initialiser: the rows read the locks:: constants,
// which another source file defines, and C++ does not fix the order in which two files' globals
// are built. The using lines stay inside the body because level 4 has its own Box, KeyBox and
// RedBox.
void registerLevel3(stage::Classes& classes) {
  using namespace l3;
  using engine::DialLock;
  using engine::make;
  using stage::Ev;
  using Hides = std::vector<engine::HidesOn>;
  // The strings must match the art's symbol names exactly. Drawer's first argument is its item, in
  // the order 6, 11, 7, 8, 9, 10 that the use rules also follow. A barrel and its lid must take
  // the same kBarrel constant. Hides names the vector type because a bare braced list gives a
  // template nothing to deduce; Hides{{2, {28, 29}}} is one row, 2 with the list 28 and 29. Among
  // sol1 to sol6, sol5 is the maze, and sol1 needs Bookshelf for its own frames().
  engine::registerRows(classes, "level3", {
      {"level3", make<level3>()},
      // bowls.h
      {"bowl_688", make<FishBowl>()},
      {"dg_445", make<FishBowlCopy>()},
      {"bowlcopy_689", make<Bowl>()},
      // containers.h: the six drawers with their items and their two steps
      {"fd_429", make<PuzzlePaper>()},
      {"blckbox_368", make<KeyBox>()},
      {"_55_391", make<Drawer>(6, 600, 600)},
      {"_1_379", make<Drawer>(11, 400, 600)},
      {"_3_385", make<Drawer>(7, 400, 600)},
      {"_5_388", make<Drawer>(8, 400, 600)},
      {"_2_382", make<Drawer>(9, 400, 600)},
      {"_6_394", make<Drawer>(10, 400, 600)},
      {"bnm_415", make<RedBox>()},
      // lamp.h
      {"light_699", make<Lamp>()},
      {"white_486", make<LampCopy>()},
      // cutscene.h
      {"jklcopy_702", make<SceneStart>()},
      {"jkl_374", make<SceneRoom>()},
      {"jklcopy5_705", make<SceneEnd>()},
      // panel_parts.h: the cards of items 3, 22 and 25, each with its item and tap target
      {"afdf_668", make<Assembly>()},
      {"fgj_666", make<TurnCard>(3, "za1", Ev::Click)},
      {"clue_375", make<TurnCard>(22, "zc4", Ev::PointerDown, "thing23")},
      {"cluecopy3_678", make<TurnCard>(25, "zd5", Ev::PointerDown)},
      {"dfgdfg_675", make<Unfold>()},
      {"sert_684", make<MirrorPiece>()},
      // boxes.h
      {"key_570", make<KeyHolder>(KeyHolder::kShowsBack)},
      {"fghj_431", make<KeyHolder>()},
      {"Symbol1copy5_470", make<Box>()},
      {"hhh_659", make<TwoSidedCard>()},
      // barrels.h: close-ups open on frame 2, their one-frame twins on frame 1
      {"barrelcopy2_720", make<Barrel>(kBarrel1, 2)},
      {"ghcopy3_727", make<Barrel>(kBarrel2, 2)},
      {"barrelcopy3_726", make<Barrel>(kBarrel1, 1)},
      {"ghcopy4_733", make<Barrel>(kBarrel2, 1)},
      {"barrelcopy4_411", make<engine::DisplayCopy>(Hides{{2, {28, 29}}})},  // open on frame 2
      {"ghcopy5_466", make<engine::DisplayCopy>(Hides{{2, {30, 31}}})},
      {"hjlp_725", make<Lid>(kBarrel1)},
      {"dfgdg_732", make<Lid>(kBarrel2)},
      // fire.h
      {"ftyty_692", make<Jar>()},
      {"ghj_460", make<JarOnRoomView>()},
      {"steelcopy2_735", make<Fire>()},
      {"steelcopy3_736", make<Item32>()},
      // mirror.h
      {"mrorcopy_397", make<Mirror>()},
      // exit.h
      {"trap_361", make<Window>()},
      {"opencopy2_362", make<Door>()},
      {"open_742", make<ExitSwitch>()},
      {"wlllock_420", make<GreenBox>()},
      {"fdgdf_422", make<ClockFace>()},
      // puzzles/
      {"sol1", make<Bookshelf>()},
      {"sol2", make<DialLock>(locks::paper.spec, locks::paper.effect)},
      {"sol3", make<DialLock>(locks::redBox.spec, locks::redBox.effect)},
      {"sol4", make<DialLock>(locks::innerBox.spec, locks::innerBox.effect)},
      {"sol6", make<DialLock>(locks::greenBox.spec, locks::greenBox.effect)},
      {"sol5", make<Maze>()},
      {"clock", make<Clock>()},
      {"pic1_434", make<Difference>()},
  });
}

}  // namespace levels
