// Level 10's constants and tables, and the room's own steps: the count box, the hover of icon 13,
// item 2 returned by the back button and the end clip.
#include "levels/level10/room.h"

#include <string>

#include "engine/toolkit/flags.h"

namespace levels {

namespace {

engine::RoomConfig tables() {
  std::vector<int> coins;
  for (int n = l10::kFirstCoin; n < l10::kFirstCoin + l10::kCoins; ++n) coins.push_back(n);
  return {
      .level = 10,
      .startDelay = 0,
      // A clip's step whose view was left changes the room (flags, the strip) but neither the
      // clip's frames nor the view; the puzzles send the room back on their own.
      .afterLeave = engine::AfterLeave::RoomOnly,
      .bg1array = {"",       "zoom3",  "zoom5",  "zoom6",  "zoom7",  "zoom9",  "zoom17",
                   "zoom26", "zoom28", "zoom31", "zoom8",  "zoom10", "zoom12", "zoom14",
                   "zoom15", "zoom16", "zoom20", "zoom22", "zoom29"},
      .strip = {.items = l10::kItems},
      .panels = {
          // panel, item, gate (none in this generation), closing consumes it once these are
          // set, latch
          {1, 1, "", {"th5", "th9"}, "fr1"},
      },
      .views = l10::views(),
      .rules = l10::rules(),
      .releases = {
          // freefunN, gate, latch, item
          {1, "open2", "fr2", 2},
      },
      .counted = {.item = 13, .pieces = l10::kCoins, .pickups = coins},
  };
}

void setText(stage::DisplayObject* owner, int value) {
  if (auto* c = dynamic_cast<stage::Container*>(owner))
    if (auto* t = c->childAs<stage::TextField>("txt1")) t->setText(std::to_string(value));
}

}  // namespace

level10::level10() : Room(tables()) {}

void level10::gc() {
  if (auto* bgg = dynamic_cast<stage::Clip*>(find("bgg"))) bgg->gotoAndPlay(2);
}

void level10::startHover() {
  if (hover_) return;
  hover_ = true;
  // A touch screen has no hovering pointer: a press on the icon means the finger is over it.
  if (auto* ic = icon(13)) {
    ic->on<&level10::zoomin>(stage::Ev::RollOver, *this);
    ic->on<&level10::zoomin>(stage::Ev::PointerDown, *this);
  }
}

void level10::zoomin(stage::Event& e) {
  auto n = engine::numberAfter(e.currentTarget ? e.currentTarget->name() : "", "stobj");
  if (n && *n == 13) stage::show(find("name_mc"));
  if (e.currentTarget) e.currentTarget->on<&level10::zoomout>(stage::Ev::RollOut, *this);
}

void level10::zoomout(stage::Event& e) {
  stage::hide(find("name_mc"));
  if (e.currentTarget) e.currentTarget->off<&level10::zoomout>(stage::Ev::RollOut, *this);
}

void level10::wirePickup(stage::DisplayObject* pickup) {
  Room::wirePickup(pickup);
  if (!pickup) return;
  auto n = engine::numberAfter(pickup->name(), "thing");
  if (n && *n >= l10::kFirstCoin && *n < l10::kFirstCoin + l10::kCoins)
    pickup->on<&level10::coinStep>(stage::Ev::PointerDown, *this);
}

// After addfun1 has counted the coin: the count box shows the same number, and the hover ends
// once all coins are held.
void level10::coinStep(stage::Event&) {
  setText(find("name_mc"), gcout);
  if (gvarr)
    if (auto* ic = icon(13)) {
      ic->off<&level10::zoomin>(stage::Ev::RollOver, *this);
      ic->off<&level10::zoomin>(stage::Ev::PointerDown, *this);
    }
}

void level10::backStep() {
  if (!flag("open2")) stage::show(icon(2));
}

}  // namespace levels
