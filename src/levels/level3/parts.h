// Level 3's views, use rules, object clips and puzzles, as the room takes them: its view
// scripts, its use-rule table and the classes of its clips.
#pragma once
#include "levels/level3/use_rules.h"
#include "levels/level3/views.h"
#include "stage/classes.h"

namespace levels::l3 {

// Registers every object clip and puzzle class of the room under its symbol name in "level3".
void registerParts(stage::Classes& classes);

}  // namespace levels::l3
