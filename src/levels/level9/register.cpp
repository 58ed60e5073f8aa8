/*
 * Binds the symbol names of level 9's art to the C++ classes that drive them, so that creating a
 * symbol yields a clip with its behaviour. Constructor arguments in the rows carry the level's
 * wiring. A puzzle and the container it opens never refer to each other; they meet through a room
 * flag, as when sop1's effect sets open1 and the chest is gated by open1.
 */
#include "levels/level9/register.h"

#include "engine/toolkit/classes.h"
#include "levels/level9/clips/boat.h"
#include "levels/level9/clips/containers.h"
#include "levels/level9/clips/panels.h"
#include "levels/level9/clips/scenery.h"
#include "levels/level9/clips/use_targets.h"
#include "levels/level9/puzzles/puzzles.h"
#include "levels/level9/room.h"

namespace levels {

void registerLevel9(stage::Classes& classes) {
  using namespace l9;
  using engine::make;
  using Holds = std::vector<std::string>;
  // The key "level9" has to equal roomClassName(9), because the shell creates the room by that
  // string and shows a placeholder if creation gives nothing. The flag in a container row must
  // match the one its puzzle's effect sets, or the puzzle is solved and the container stays shut.
  // The sop functions run here, once per registration, not each time a lock is created.
  engine::registerRows(classes, "level9", {
      {"level9", make<level9>()},
      // use targets
      {"l9_place1", make<Place1>()},
      {"l9_place2", make<Place2>()},
      {"l9_place3", make<Place3>()},
      {"l9_place4", make<Place4>()},
      {"l9_boat", make<Boat>()},
      {"l9_place5", make<Place5>()},
      {"l9_place6", make<Place6>()},
      {"l9_place7", make<Place7>()},
      {"l9_place8", make<Place8>()},
      {"l9_place9", make<Place9>()},
      // containers the puzzles open: gate, what frame 2 offers
      {"l9_chest", make<Container>("open1", Holds{"thing9", "thing4"})},    // "zoom7"
      {"l9_cabinet", make<Container>("open2", Holds{"thing3"})},           // "zoom11"
      {"l9_casket", make<Container>("open3", Holds{"thing1"})},            // "zoom14"
      {"l9_drawer", make<Container>("open4", Holds{"thing7"})},            // "zoom26"
      {"l9_safe", make<Container>("open5", Holds{"thing12", "thing20"})},  // "zoom21"
      {"l9_pieces", make<Pieces>()},                                       // "zoom17"
      // panels and their contents
      {"l9_panel1", make<PanelWithSpot>(11)},
      {"l9_panel5", make<PanelWithSpot>(10)},
      {"l9_golden", make<GoldenContent>()},   // panel1.objj
      {"l9_letter", make<LockedContent>()},   // panel5.objj
      {"l9_content2", make<TapContent>(2, Holds{"thing6"})},
      {"l9_content3", make<TapContent>(3, Holds{})},
      {"l9_content4", make<TapContent>(4, Holds{})},
      // scenery
      {"l9_place3copy", make<Place3Copy>()},  // "bg1"
      {"l9_curtain", make<Curtain>()},        // "zoom6"
      // puzzles
      {"l9_sop1", make<engine::DialLock>(sop1(), sop1Effect())},
      {"l9_sop2", make<engine::DialLock>(sop2(), sop2Effect())},
      {"l9_sop3", make<engine::DialLock>(sop3(), sop3Effect())},
      {"l9_sop4", make<engine::DialLock>(sop4(), sop4Effect())},
      {"l9_sop5", make<Rings>()},
  });
}

}  // namespace levels
