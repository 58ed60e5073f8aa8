// Level 3's room: 52 views ("bg1" and "zoom1" to "zoom51"), 37 items, 30 slots, eight
// inspection panels, four deferred releases, the counted item 12 and the mirror's pick-up step.
// Its view scripts, use rules, object clips and puzzles are the room's parts (parts.h).
#pragma once
#include <string>

#include "engine/room.h"

namespace levels {

// The room's constants and tables.
engine::RoomConfig level3Config();

class level3 : public engine::Room {
 public:
  level3();

  void zd2fun();  // "zoom28" to "zoom29"
  void fun1();    // the five parts of panel2: all fitted opens it
  void freefun1() { freefun(1); }
  void freefun3() { freefun(3); }
  void freefun6() { freefun(6); }
  void freefun7() { freefun(7); }

 protected:
  void pickupStep() override;
  void viewScript(int frame, const std::string& label) override;
};

}  // namespace levels
