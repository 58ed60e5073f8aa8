// Level 3's object clip classes, registered by group under their symbol names in "level3".
#pragma once
#include "stage/classes.h"

namespace levels::l3 {

void addBowls(stage::Classes& c);       // fishbowl, its room-view copy, the bowl of "zoom4"
void addContainers(stage::Classes& c);  // puzzle paper, key box, six drawers, red box
void addLamp(stage::Classes& c);        // the lamp and its room-view copy
void addCutScene(stage::Classes& c);    // the three clips of items 19 to 21
void addPanelParts(stage::Classes& c);  // panel2 and the contents of the other panels
void addBoxes(stage::Classes& c);       // key holders, box, two-sided card
void addBarrels(stage::Classes& c);     // barrels, their copies and twins, lids
void addFireParts(stage::Classes& c);   // jars, fire, the holder of item 32
void addMirror(stage::Classes& c);
void addExit(stage::Classes& c);        // window, door, switch, green box, clock face

}  // namespace levels::l3
