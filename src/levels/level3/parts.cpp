/*
 * Binds the room's symbols to their clip and puzzle classes by passing one class table through
 * each group's add function.
 */
#include "levels/level3/parts.h"

#include "levels/level3/clips/clips.h"
#include "levels/level3/puzzles/puzzles.h"

namespace levels::l3 {

void registerParts(stage::Classes& c) {
  addBowls(c);
  addContainers(c);
  addLamp(c);
  addCutScene(c);
  addPanelParts(c);
  addBoxes(c);
  addBarrels(c);
  addFireParts(c);
  addMirror(c);
  addExit(c);
  addCodeWheels(c);
  addMaze(c);
  addClock(c);
  addDifference(c);
}

}  // namespace levels::l3
