#include "engine/gen2/room.h"

namespace engine::gen2 {

RoomConfig second(RoomConfig c) {
  // The first generation's value of each line is in the comment (Generation{} and the
  // defaults of RoomConfig, StripConfig and PanelMotion, which a first-generation room may set).
  c.generation = {
      .stopMcEveryStart = false,            // every run
      .animationBlocker = "panel_stop_mc",  // stop_mc: here the panels' backdrop blocks too
      .closeHand = false,                   // a hand cursor
      .ruleOrder = RuleOrder::EffectsFirst, // ItemFirst
      .pickupShowsIcon = true,              // the icon not touched
      .takenUpTo = 35,                      // 1 to K
      .pieceFlag = "g",                     // th
      .endStopsClock = true,                // the page only
      .viewButton = stage::Ev::Click,       // a pointer-down
      .unplacedIconIdle = true,             // selected, with no slot to glow
      .fixOnlyWhenFreed = true,             // set by every matching rule
  };
  c.startDelay = 0;                         // 10 ms
  c.backSetsAlpha = true;                   // a room's own (false unless it sets it)
  c.panelMotion = {.in = {513, 330}, .inMs = 500,      // (557, 309) in 0.5 s
                   .out = {-1037, 330}, .outMs = 500}; // (594.15, 1406.3) in 1 s
  StripConfig& s = c.strip;
  s.startGlow = 0;      // markers 1 to 28 cleared at the first start
  s.glowMarkers = 30;   // markers 1 to K
  s.freeSearch = 30;    // as the defaults, whatever a room sets
  s.compactSlots = 30;
  s.capacity = 28;
  s.nextMoveLast = 30;  // a room's own: 15 in level 3
  s.prevMoveFirst = 30; // 21 in levels 3, 5 and 6
  s.lastPage = 3;
  return c;
}

}  // namespace engine::gen2
