// A room's constants and tables: everything that differs between the rooms of levels 3 to 6
// on the one room engine. Rooms fill one RoomConfig; their own steps are the hooks of Room.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "stage/geometry.h"
#include "stage/scheduler.h"

namespace engine {

class Room;

// An inspection panel: opened by selecting its item, closed by its control closeN.
struct PanelRow {
  int panel = 0;                    // panelN, closeN
  int item = 0;                     // the item whose selection opens it
  std::string gate;                 // flag set at every opening ("" none)
  std::vector<std::string> result;  // closing consumes the item once all are set (empty: never)
  std::string latch;                // frN: the consumption happens once
};

// What a matching use rule does with the item used.
enum class ItemPart {
  Consume,  // the item leaves the strip
  Partial,  // sets `partial`; the item leaves once every flag of `family` is set
  Keep,     // the item stays held (a release or a later rule takes it)
  Count,    // the counted item: one piece spent; it leaves when the count reaches 0
};

// The facts of one use, handed to a rule's condition and effect.
struct Use {
  int item = 0;           // the selected item
  int spot = 0;           // the tapped spot
  bool consumed = false;  // this rule took the item out of the strip
};

// One row of the use-rule table. `hitobject` tests every row in order and runs each match.
struct UseRule {
  std::vector<int> items;  // the item, or any of these items
  int spot = 0;
  std::string view;        // the view that must be shown ("" any)
  std::string gate;        // a flag that must be set ("" none)
  std::function<bool(Room&, const Use&)> when;  // a further condition (empty: none)
  ItemPart part = ItemPart::Consume;
  std::string partial;              // ItemPart::Partial: the flag this use sets
  std::vector<std::string> family;  // ItemPart::Partial: all set means the item leaves
  std::function<void(Room&, const Use&)> effect;  // runs after useS is set (empty: none)
};

// A deferred release freefunN: takes its item out once, never before its gate is set.
struct ReleaseRow {
  int n = 0;  // freefunN
  std::string gate;
  std::string latch;
  int item = 0;
};

// The counted item: several pieces thingN that share one icon and its count text txt1.
struct CountedItem {
  int item = 0;             // 0: the room has none
  int pieces = 0;           // gvarr is set when this many are held
  std::vector<int> pickups; // the pieces' numbers (thing12 ... thing17)
};

struct StripConfig {
  int items = 37;         // K: icons stobj1..stobjK; glows cleared over icons and markers 1..K
  int startGlow = 28;     // markers whose glow the first start clears
  int freeSearch = 30;    // slots set up at the start and searched by getfreespace
  int compactSlots = 30;  // slots that compaction runs over
  int capacity = 28;      // items held at once; a store beyond it is refused
  int nextMoveLast = 15;  // movenext_inv moves slots 1 to this
  int prevMoveFirst = 21; // moveprev_inv moves slots from this down
  stage::Point park{0.45, -428.6};
};

struct PanelMotion {
  stage::Point in{557, 309};
  stage::Ms inMs = 500;
  stage::Point out{594.15, 1406.3};
  stage::Ms outMs = 1000;
};

struct RoomConfig {
  int level = 3;                     // tIdN, timerFuncN, scoreFuncN
  std::string roomView = "bg1";      // frame 1
  std::string backTarget = "bg1";    // pushed by every close-up
  std::string finalView;             // the view that ends the level ("" when a hook ends it)
  stage::Ms startDelay = 10;         // startGame after the room view is entered
  stage::Ms endDelay = 400;          // level end to "escapepage"
  std::vector<std::string> bg1array; // hotspot N opens bg1array[N]; index 0 is ""
  StripConfig strip;
  PanelMotion panelMotion;
  std::vector<PanelRow> panels;      // in the order selectfun tests them
  std::vector<UseRule> rules;
  std::vector<ReleaseRow> releases;
  CountedItem counted;
  bool backSetsAlpha = false;        // backfun sets the back button's alpha to 1 first
  // Whether a timed step of an object clip whose view was left still acts (levels 3 and 4) or
  // changes nothing (levels 5 and 6).
  bool stepsOutliveView = true;
};

}  // namespace engine
