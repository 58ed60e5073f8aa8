// Level 5's three dial locks on the shared mechanism: dials, wraps, answers, gates and effects.
#include "levels/level5/puzzles/puzzles.h"

namespace levels::l5::locks {

using engine::go;
using engine::release;
using engine::set;
using engine::view;

// The box: its gate is item 5's panel opened; solved, item 5 leaves and the box opens on
// "zoom8".
const Lock box{{.answer = {3, 4, 2, 1}, .last = 4, .gate = "open2"},
               {set("open3"), release(2), view("zoom8")}};
// Drum 1, in panel 2: five dials of three symbols, gated by the revealed paper; solved, item 9
// leaves and the drum opens.
const Lock drum1{{.answer = {1, 2, 1, 3, 1}, .last = 3, .gate = "open10"},
                 {set("open8"), release(3), go("panel2.drum1", 3)}};
// Drum 2, in panel 3: gated by the smoke's view "zoom24"; no release.
const Lock drum2{{.answer = {4, 2, 1, 3}, .last = 4, .gate = "open26"},
                 {set("open9"), go("panel3.drum2", 3)}};

}  // namespace levels::l5::locks
