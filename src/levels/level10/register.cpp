#include "levels/level10/register.h"

#include "engine/toolkit/classes.h"
#include "levels/level10/clips/containers.h"
#include "levels/level10/clips/golden_box.h"
#include "levels/level10/clips/use_targets.h"
#include "levels/level10/puzzles/puzzles.h"
#include "levels/level10/room.h"

namespace levels {

void registerLevel10(stage::Classes& classes) {
  using namespace l10;
  using engine::make;
  engine::registerRows(classes, "level10", {
      {"level10", make<level10>()},
      // use targets: spot, last frame, what the last frame offers, where its button leads
      {"l10_boxx", make<Boxx>()},
      {"l10_door", make<Door>()},
      {"l10_octopus", make<Octopus>()},
      {"l10_place5", make<Place5>()},
      {"l10_sack", make<RunTarget>(6, 7, "thing1")},
      {"l10_viewer", make<Viewer>()},
      {"l10_pipe", make<Pipe>()},
      {"l10_box", make<RunTarget>(9, 4, "thing10")},
      {"l10_place10", make<Place10>()},
      {"l10_exit", make<Exit>()},
      // containers opened by a flag: gate, what frame 2 offers
      {"l10_crate", make<Container>("use5", "thing8")},    // "zoom10"
      {"l10_barrel", make<Container>("open2", "thing26")},  // "zoom22"
      // the golden box
      {"l10_panel1", make<Panel>()},
      {"l10_golden", make<GoldenBox>()},   // panel1.objj
      {"l10_obj1", make<IconPicture>()},   // storagedevice.stobj1.obj1
      {"l10_bgg", make<EndClip>()},
      // puzzles
      {"l10_sol1q", make<TileSwap>()},
      {"l10_sol2q", make<engine::DialLock>(sol2q(), sol2qEffect())},
  });
}

}  // namespace levels
