/*
 * Binds each art symbol of level 8 to the class that drives it, together with that clip's own
 * data. Clips of the same shape share one class and differ only in the spec given in their row.
 * The flag names in those specs are the link to the rest of the level: use rules and puzzles set
 * them, and the clips read them on frame 1 to pick the frame to show.
 */
#include "levels/level8/register.h"

#include "engine/toolkit/classes.h"
#include "levels/level8/clips/game.h"
#include "levels/level8/clips/objects.h"
#include "levels/level8/clips/opening.h"
#include "levels/level8/clips/panels.h"
#include "levels/level8/puzzles/puzzles.h"
#include "levels/level8/room.h"

namespace levels {

// Only make is brought in from engine, so TileSwap below means the level's own subclass, not the
// toolkit class of the same name.
void registerLevel8(stage::Classes& classes) {
  using namespace l8;
  using engine::make;
  using Pickups = std::vector<std::string>;
  // Specs are filled by position, so their values must stay in the field order of the struct. In
  // the barrelcopy3_2454 row the clip runs from frame 2 to 24, hides the blocker on 23 and offers
  // thing22 on 24; a 0 in that place, as for key_2467, hides the blocker on the open frame itself,
  // here 4.
  engine::registerRows(classes, "level8", {
      {"level8", make<level8>()},
      // opened by a use: spot, use flag, open frame, step, blocker-off frame, pick-ups, zss1
      {"key_2467", make<OpeningClip>(OpeningSpec{"hitstobj4", "use4", 4, kStepMs, 0, {"thing8"}, ""})},
      {"barrelcopy3_2454",
       make<OpeningClip>(OpeningSpec{"hitstobj5", "use5", 24, kFrameMs, 23, {"thing22"}, ""})},
      {"rapt_2492", make<OpeningClip>(OpeningSpec{"hitstobj16", "use16", 4, kStepMs, 0, {}, "zoom2"})},
      {"an_2624", make<OpeningClip>(OpeningSpec{"hitstobj25", "use25", 4, kStepMs, 0, {"thing27"}, ""})},
      {"gldnbxcopy_2637",
       make<OpeningClip>(OpeningSpec{"hitstobj17", "use17", 4, kStepMs, 0, {"thing5", "thing20"}, ""})},
      // opened by a flag: the flag, the pick-ups of frame 2
      {"photo_2461", make<OpenedContainer>(OpenedSpec{"open4", Pickups{"thing7", "thing9"}})},
      {"zl_2472", make<OpenedContainer>(OpenedSpec{"open5", Pickups{"thing1"}})},
      {"puzz_2495", make<OpenedContainer>(OpenedSpec{"open6", Pickups{"thing2", "thing13", "thing26"}})},
      {"boxcopy5_2489", make<BoxOfItem3>()},  // on "zoom17"
      // objects with stages of their own
      {"ani_2486", make<FigureCopy>()},
      {"fftuyio_2653", make<Figure>()},
      {"anicopy_2655", make<FigureBack>()},
      {"ghate_2446", make<MechanismHolder>()},
      {"mnkcopy_2447", make<Mechanism>()},
      {"alretyu_2503", make<Dish>()},
      {"akl_2504", make<DishPieces>()},
      {"fyt_2619", make<Scene>()},
      {"tgfyh_2620", make<Companion>()},
      {"ddcopy5_2634", make<Game>()},
      {"whh_2614", make<Exit>()},
      // panel contents: the item inspected, the pick-up of frame 2
      {"bxcopy_2587", make<InspectedContent>(InspectSpec{1, "thing11"})},
      {"vkl_2591", make<InspectedContent>(InspectSpec{2, "thing18"})},
      {"fvcopy2_2604", make<InspectedContent>(InspectSpec{5, ""})},
      {"fvcopy4_2607", make<InspectedContent>(InspectSpec{6, ""})},
      {"fvcopy3_2610", make<InspectedContent>(InspectSpec{7, ""})},
      {"fdcxhghvkjl_2594", make<PanelOfItem3>()},
      {"vgrf_2595", make<PanelOfItem3Content>()},
      {"gun_2599", make<PanelOfItem4Content>()},
      {"drytguijhi_2612", make<PanelOfItem22>()},
      // puzzles
      {"sollu1", make<PhotoLock>()},
      {"sollu2", make<TileSwap>()},
      {"sollu3", make<PathPuzzle>()},
  });
}

}  // namespace levels
