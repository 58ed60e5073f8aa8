#include "levels/level7/register.h"

#include "engine/toolkit/classes.h"
#include "levels/level7/clips/locks.h"
#include "levels/level7/clips/objects.h"
#include "levels/level7/puzzles/puzzles.h"
#include "levels/level7/room.h"

namespace levels {

void registerLevel7(stage::Classes& classes) {
  using namespace l7;
  using engine::make;
  engine::registerRows(classes, "level7", {
      {"level7", make<level7>()},
      {"barrelcopy2_2312", make<Barrel>()},                       // place1 on "zoom6"
      // the lock clips: lights, use spot; place3 on "zoom11", firpuz on "zoom12"
      {"ztyuop_2439", make<LockClip>(std::string("lk"), std::string("hitstobj3"))},
      {"qld_2334", make<LockClip>(std::string("l"), std::string())},  // placed nowhere
      {"zlp_2340", make<OpeningButton>(1)},                       // ni1
      {"ety_2342", make<OpeningButton>(2)},                       // ni2
      {"ske_2319", make<Hook>()},                                 // place4 on "zoom15"
      {"ak_2325", make<Chest>()},                                 // on "zoom16"
      {"sspl_2355", make<Sockets>()},                             // place7 on "zoom21"
      {"doorp_2363", make<ExitDoor>()},                           // place5 on "zoom23"
      // panel contents: item, last frame, the last frame's pick-up
      {"bttle_2421", make<Examined>(1, 3, 2)},                    // the bottle in panel1
      {"fvcopy_2407", make<Examined>(2, 2)},                      // the clue in panel2
      // puzzles
      {"soll1", make<ChestLock>()},
      {"soll2", make<SymbolBoard>()},
  });
}

}  // namespace levels
