// Level 10's room on the second-generation engine: 26 views (the room view "bg1" and the hub
// "zoom2" with nine hotspots each, every close-up with a fixed back target), 13 icons, 30 slots,
// the golden-box panel, twelve use rules, the counted item 13 of 14 coins with its count box
// `name_mc`, item 2 lent to the viewer until the dial lock is solved, and the end through the
// end clip `bgg` on "zoom32".
#pragma once
#include <vector>

#include "engine/gen2/room.h"

namespace levels {

class level10 : public engine::gen2::Room {
 public:
  level10();

  // Item 2 leaves the strip once open2 is set (the dial lock calls it).
  void freefun1() { release(1); }
  // Plays the end clip on from its frame 2.
  void gc();
  // The count box while the pointer rests on icon 13.
  void zoomin(stage::Event& e);
  void zoomout(stage::Event& e);
  // The coins also run the count box's step after the engine's addfun1.
  void wirePickup(stage::DisplayObject* pickup) override;
  // The hover of icon 13, added once per room object (at the first start).
  void startHover();

 protected:
  // Icon 2 shown again while it is lent (open2 unset).
  void backStep() override;

 private:
  bool hover_ = false;
  void coinStep(stage::Event& e);
};

namespace l10 {

inline constexpr int kItems = 13;
inline constexpr int kCoins = 14;     // of the counted item 13
inline constexpr int kFirstCoin = 13;  // thing13 .. thing26

std::vector<engine::ViewRow> views();
std::vector<engine::UseRule> rules();

}  // namespace l10

}  // namespace levels
