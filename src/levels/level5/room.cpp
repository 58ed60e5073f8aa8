// Level 5's constants and tables, and the room's own closing steps of panels 2 and 3.
#include "levels/level5/room.h"

#include "engine/toolkit/object_clip.h"

namespace levels {

namespace {

engine::RoomConfig tables() {
  return {
      .level = 5,
      .finalView = "zoom42",
      // A step of a clip whose view was left changes nothing, in the room or on screen; panel
      // contents and icons are never left, so their steps always act.
      .afterLeave = engine::AfterLeave::Nothing,
      .bg1array = {"",       "zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom5",  "zoom6",
                   "zoom7",  "zoom8",  "zoom11", "zoom13", "zoom14", "zoom15", "zoom21",
                   "zoom23", "zoom30", "zoom32", "zoom33", "zoom34", "zoom35", "zoom37"},
      // 41 markers and icons, of which markers 1 to 30 are slots; paging moves slots 1 to 30
      // on next and starts at slot 21 on previous.
      .strip = {.items = 41, .startGlow = 28, .freeSearch = 30, .compactSlots = 30,
                .capacity = 28, .nextMoveLast = 30, .prevMoveFirst = 21},
      .panels = {
          // panel, item, gate set on opening, closing consumes it once these are set, latch
          {1, 5, "open2", {"th7", "th8"}, "fr1"},  // item 5 leaves by freefun2 before that
          {2, 10, "", {"th12", "th13", "th14", "th15"}, "fr2"},
          {3, 11, "", {"th16", "th17", "th18"}, "fr3"},
          {4, 19, "", {"th26", "th27", "th28", "th29"}, "fr4"},
          {5, 12, "", {"th30"}, "fr5"},
          {6, 31, "", {"th35"}, "fr6"},
          {7, 36, "", {"th37"}, "fr7"},
          {8, 39, "", {"th40"}, "fr8"},
      },
      .views = l5::views(),
      .rules = l5::rules(),
      .releases = {
          // freefunN, gate, latch, item
          {2, "open3", "fr14", 5},  // the box's lock solved
          {3, "open8", "fr15", 9},  // drum 1's lock solved
      },
      .counted = {.item = 14, .pieces = 9, .pickups = {14, 15, 17, 18, 24, 25, 33, 34, 38}},
      .backSetsAlpha = true,
  };
}

// The panels whose closing first shows their item's icon at frame 1 and then at frame 2 once
// the drum's lock is solved, so that the icon's frame 2 hides the pictures of the items taken
// meanwhile: panel, item, the lock's flag.
struct DrumClose {
  int panel, item;
  const char* solved;
};
constexpr DrumClose kDrumCloses[] = {{2, 10, "open8"}, {3, 11, "open9"}};

// The key of the closing step's handler on a close control: one per room and control.
constexpr char kCloseStep = 0;

}  // namespace

const engine::AllOf l5::allKeysTurned{"use14", "use15", "use16", "use17"};

level5::level5() : Room(tables()) {}

// The closing steps are wired before the engine wires the close handler at the first opening,
// so they run first, before the item is given back or taken out.
void level5::created() {
  Room::created();
  for (const DrumClose& d : kDrumCloses) {
    auto* panel = dynamic_cast<stage::Container*>(child("panel", d.panel));
    auto* close = panel ? panel->child("close", d.panel) : nullptr;
    if (!close) continue;
    close->on(stage::Ev::Click, stage::HandlerKey{this, &kCloseStep}, weak_from_this(),
              [this, d](stage::Event&) {
                if (!panelvar1 || !flag(d.solved)) return;
                engine::iconFrame(*this, d.item, 1);
                engine::iconFrame(*this, d.item, 2);
              });
  }
}

}  // namespace levels
