// Level 4's views as rows, in the order of their scripts: what each entry wires, then the
// restores "when flag F, clip P to frame N" (later rows of one clip win, so it ends on its
// furthest stage), then the controls spent.
#include "levels/level4/room.h"
#include "stage/runtime.h"

namespace levels::l4 {

namespace {

using engine::Cue;
using engine::hide;
using engine::set;

constexpr const char* kWoodCopy = "woodout.wood.woodin";  // the wood block on "zoom4" and "bg1"

// The exit: the boat sails out for 3 s, and the level ends when it arrives.
void sailOut(engine::RoomBase& room) {
  auto* boat = room.child("boat");
  if (!boat) return;
  std::weak_ptr<stage::DisplayObject> w = room.weak_from_this();
  stage::rt().tweens().to(boat->shared_from_this(), {.x = 901.45, .y = 162.2}, 3000,
                          stage::Ease::Linear, [w] {
                            if (auto self = w.lock()) static_cast<level4&>(*self).funn();
                          });
}

}  // namespace

std::vector<engine::ViewRow> views() {
  return {
      {.label = "bg1",
       .hideTaken = {3, 24, 4, 22, 13},
       .hotspots = {{"pan2", false}},  // the ship's wheel has turned: the room view is locked
       .restores = {{"open1", "knife", 2},
                    {allCoins, "coinbox", 18},
                    {"use6", "box", 2}, {"use7", "box", 4},
                    {"open3", "redbox", 2}, {"open4", "redbox", 3}, {"open5", "redbox", 4},
                    // The "zoom10" wheel's turn is signalled once; the wheel's frame 5 sets pan8.
                    {"open6", "wheel", 5, Cue}, {"pan8", "wheel", 6}, {"open7", "wheel", 7},
                    {"use11", "pipe", 2}, {"use12", "pipe", 3}, {"open10", "pipe", 9},
                    {"open11", "key1", 7},
                    {"use14", "glass", 4},
                    {"use17", "well", 5},
                    {"open15", "monkey", 10},
                    {"use20", "parrot", 9},
                    {"use21", "clue", 3},
                    {"ac", "glass.engine.engine1", 2},
                    {"pan2", "glass.engine.engine1.wheel", 2},
                    {"use19", "locker", 4}, {"pan11", "locker", 5},
                    {"use1", kWoodCopy, 3}, {"use2", kWoodCopy, 9}, {"use3", kWoodCopy, 14}},
       .retired = {{"wheel.zs4", {"th17"}}}},  // item 17 handed over
      {.label = "zoom1", .restores = {{"open1", "knife", 2}}},
      {.label = "zoom2", .pickups = {"thing3"}},
      {.label = "zoom3", .pickups = {"thing4"}},
      {.label = "zoom4",
       .taps = {{.path = "zs2", .frame = 6}},  // frame 6 is "zoom5": zs2 leads there by number
       .restores = {{"use1", kWoodCopy, 3}, {"use2", kWoodCopy, 9}, {"use3", kWoodCopy, 14}}},
      {.label = "zoom5",
       .spots = {"wood.woodin.hitstobj1"},
       .restores = {{"use1", "wood.woodin", 3},
                    {"use2", "wood.woodin", 9},
                    {"use3", "wood.woodin", 14}}},
      // The coin box wires spots 4 and 5 itself.
      {.label = "zoom6",
       .restores = {{"use4", "coinbox.gold", 4},
                    {"use5", "coinbox.silver", 4},
                    {allCoins, "coinbox", 18}}},
      {.label = "zoom7", .pickups = {"thing13"}},
      {.label = "zoom8",
       .spots = {"box.hitstobj6"},
       .restores = {{"use6", "box", 2}, {"use7", "box", 4}}},
      {.label = "zoom9",
       .spots = {"redbox.hitstobj9"},
       .restores = {{"use9", "redbox", 2},
                    {"open3", "redbox", 2}, {"open4", "redbox", 3}, {"open5", "redbox", 4}}},
      // open6 is read by the room view only.
      {.label = "zoom10", .spots = {"wheel.hitstobj10"}, .restores = {{"pan8", "wheel", 6}}},
      {.label = "zoom12", .pickups = {"thing22"}},
      {.label = "zoom13",
       .spots = {"pipe.hitstobj11"},
       .restores = {{"use11", "pipe", 2}, {"use12", "pipe", 3}, {"open10", "pipe", 9}}},
      // Spot 13 also answers a tap with nothing selected (level4::nothingSelected) until spent.
      {.label = "zoom15",
       .spots = {"hitstobj13"},
       .restores = {{"open11", "key1", 7}},
       .retired = {{"hitstobj13", {"use13", "open11"}}}},
      {.label = "zoom16",
       .spots = {"glass.hitstobj14"},
       .restores = {{"use14", "glass", 4}, {"ac", "glass.engine.engine1", 2}}},
      {.label = "zoom19", .spots = {"well.hitstobj17"}, .restores = {{"use17", "well", 5}}},
      // Spot 18 also answers a tap with nothing selected (level4::nothingSelected) until spent.
      {.label = "zoom20",
       .spots = {"hitstobj18"},
       .restores = {{"open15", "monkey", 10}},
       .retired = {{"hitstobj18", {"use18", "open16"}}}},
      // The hand wires its lock and spot 22 itself.
      {.label = "zoom22", .restores = {{"ac", "hand.hand1", 2}}},
      {.label = "zoom23",
       .spots = {"locker.hitstobj19"},
       .restores = {{"use19", "locker", 4}, {"pan11", "locker", 5}}},
      {.label = "zoom25",
       .spots = {"hitstobj20", "hitstobj21"},
       .restores = {{"use20", "parrot", 9}, {"use21", "clue", 3}}},
      {.label = "zoom27", .enter = {set("pan7")}},  // the clue of the dial lock seen
      {.label = "zoom31", .enter = {hide("back_btn")}, .hook = sailOut},
  };
}

}  // namespace levels::l4
