// The room of level 4 on the first-generation room engine: its constants and tables, its view
// scripts, the item-17 pick-up step, the shortcut zs2fun, the reactions of spots 13 and 18 to a
// tap with nothing selected, the releases of items 15 and 35 and the end through funn.
#pragma once
#include "engine/room.h"

namespace levels {

class level4 : public engine::Room {
 public:
  level4();

  void zs2fun();
  bool freefun3() { return freefun(3); }
  bool freefun4() { return freefun(4); }
  // The end: run when the boat's closing tween on "zoom31" completes.
  void funn();
  // All five coins are in the coin box.
  bool allCoins() const;

 protected:
  void viewScript(int frame, const std::string& label) override;
  bool hotspotsOn() const override { return !flag("pan2"); }
  void pickupStep() override;
  void nothingSelected(int spot) override;

 private:
  void roomView();
  void sendTo(std::string_view path, int frame);
  void spotUntil(std::string_view spot, bool spent);
};

// Level 4's constants and tables.
engine::RoomConfig level4Config();

}  // namespace levels
