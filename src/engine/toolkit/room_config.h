// A room's constants and tables: everything that differs between the rooms of one generation,
// and the generation itself (generation.h). A room fills one RoomConfig, in its level's tables
// file; its own steps are the few hooks of Room.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/toolkit/effects.h"
#include "engine/toolkit/generation.h"
#include "engine/toolkit/panels.h"
#include "engine/toolkit/steps.h"
#include "engine/toolkit/strip.h"
#include "engine/toolkit/views.h"

namespace engine {

class Room;

// What a matching use rule does with the item used.
enum class ItemPart {
  Consume,  // the item leaves the strip
  Partial,  // sets `partial`; the item leaves once every flag of `family` is set
  Keep,     // the item stays held (a release or a later rule takes it)
  Count,    // the counted item: one piece spent; it leaves when the count reaches 0
  CountFirst,  // as Count, but the piece is spent before the effects run, whatever the order
};

// The facts of one use, handed to a rule's condition and effect.
struct Use {
  int item = 0;           // the selected item
  int spot = 0;           // the tapped spot
  bool consumed = false;  // this rule took the item out of the strip
};

// One row of the use-rule table. `hitobject` tests every row in order and runs each match:
// the item's part, its flag (useS unless it names another), then the effect rows and the
// escape hatch `effect`; the second generation runs the effects first (RuleOrder).
struct UseRule {
  std::vector<int> items;  // the item, or any of these items
  int spot = 0;
  Effects then;            // effect rows
  std::string gate;        // a flag that must be set ("" none)
  ItemPart part = ItemPart::Consume;
  std::string partial;              // ItemPart::Partial: the flag this use sets
  std::vector<std::string> family;  // ItemPart::Partial: all set means the item leaves
  std::string view;        // the view that must be shown ("" any)
  std::function<bool(Room&, const Use&)> when;    // a further condition (empty: none)
  std::function<void(Room&, const Use&)> effect;  // what no row can say (empty: none)
  std::string flag;        // the flag a match sets ("" useS)
};

// A deferred release freefunN: takes its item out once, never before its gate is set (a release
// without a gate only once).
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

struct RoomConfig {
  int level = 3;                     // tIdN, timerFuncN, scoreFuncN
  std::string roomView = "bg1";      // frame 1
  std::string backTarget = "bg1";    // pushed by every close-up without a back of its own
  std::string finalView;             // the view that ends the level ("" when a step ends it)
  stage::Ms startDelay = 10;         // startGame after the room view is entered
  stage::Ms endDelay = 400;          // level end to "escapepage"
  AfterLeave afterLeave = AfterLeave::Acts;
  std::vector<std::string> bg1array; // hotspot N opens bg1array[N]; index 0 is ""
  StripConfig strip;
  PanelMotion panelMotion;
  std::vector<PanelRow> panels;      // in the order selectfun tests them
  std::vector<ViewRow> views;        // what each view's entry does, after the common protocol
  std::vector<UseRule> rules;
  std::vector<ReleaseRow> releases;
  CountedItem counted;
  bool backSetsAlpha = false;        // backfun sets the back button's alpha to 1 first
  Generation generation;             // the engine's generation (the first by default)
  // Rules tested when a spot is tapped with nothing selected, in order (their item list is
  // not read); a match runs its effects and sets its flag.
  std::vector<UseRule> itemless;
};

}  // namespace engine
