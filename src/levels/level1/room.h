// Level 1's room on an engine of its own: 14 frames ("bg1", close-ups "page1" to "page12",
// "endpage"), the view table `zoom` and the back stack, the toolkit's strip with 15 slots on
// three pages, selection by alpha alone, four item panels moved at once, and one use handler,
// hitfunction, keyed by view label, tapped target, selected item and gate. Its tables:
// room.cpp (strip, panels, constants), views.cpp (one row per view), rules.cpp (the uses).
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/toolkit/back_stack.h"
#include "engine/toolkit/effects.h"
#include "engine/toolkit/room_base.h"
#include "engine/toolkit/strip.h"
#include "engine/toolkit/views.h"

namespace levels {

namespace l1 {

inline constexpr int kItems = 22;
inline constexpr int kUses = 18;

// One use of the use table: the item it expects (hiN), where it works, its gate, the counter
// it adds to, what it does, and what the counter's third item does.
struct UseRow {
  int use = 0;
  int item = 0;
  std::string view;    // "" on any view
  std::string target;  // "" any target wired on the view
  std::string gate;    // a flag that must be set ("" none)
  int counter = 0;     // count1 to count3 grows by one first (0 none)
  engine::Effects then;
  engine::Effects third;  // once the counter is 3
  bool withPanel = false;  // works while an item panel is open
};

// An item panel: its number, the item that opens it, the pick-up that keeps the item away once
// taken, its content's path and the frames of the content that the item's icon takes on close.
struct PanelRow {
  int panel = 0;
  int item = 0;
  int followUp = 0;
  std::string content;
  std::vector<int> iconFrames;
};

std::vector<engine::ViewRow> views();
std::vector<UseRow> uses();
extern const std::array<PanelRow, 4> panels;
// The strip: inventory, slots block1..15, icons obj1..22 with id and blockid, three pages.
engine::StripConfig strip();

}  // namespace l1

class level1 : public engine::RoomBase {
 public:
  level1();

  // ---- State ---------------------------------------------------------------------------------
  engine::Strip inventory;
  engine::BackStack backarray;
  int count1 = 0, count2 = 0, count3 = 0;  // items given to the parrot, drawer and jewel box
  bool begin = false;  // the one-time start has run
  bool pc = false;     // an item panel is open
  int dummy = 0;       // the selected item, 0 for none
  static const std::vector<std::string> zoom;  // the view of each room hotspot (index 0 empty)

  // ---- Operations ------------------------------------------------------------------------------
  void initfun();
  void changeframe(std::string_view label);
  void hitfun(stage::Event& e);
  void backfun(stage::Event& e);
  void addinv(stage::Event& e);
  void addobj(stage::Event& e);
  void hitfunction(stage::Event& e);
  void movenext_inv(stage::Event&) { inventory.movenext_inv(); }
  void moveprev_inv(stage::Event&) { inventory.moveprev_inv(); }
  void move_inv() { inventory.move_inv(); }
  // Item m out of the strip: icon hidden, its slot emptied; the gap stays until the next pack.
  void removeItem(int m) { inventory.take(m); }
  void fixed(bool) { dummy = 0; }
  // What the close control of panel k does to the room.
  void closePanel(int k);
  void finalfun();
  int& counter(int k);

  // ---- What clips and rows call -------------------------------------------------------------
  void wirePickup(stage::DisplayObject* pickup) override;
  void wireSpot(stage::DisplayObject* spot) override;
  void unwireSpot(stage::DisplayObject* spot) override;
  bool handOver(int) override { return false; }  // no clip of level 1 hands an item over
  bool release(int) override { return false; }   // nor has it deferred releases
  stage::DisplayObject* icon(int n) const override { return inventory.icon(n); }
  void setHotspots(bool on) override;
  void blocker(bool) const override {}  // nothing blocks input during animations
  // Whether the shell still shows this room: a step due after it left changes nothing outside
  // its own clip.
  bool onScreen() const;

  std::optional<stage::Value> field(std::string_view name) const override;

 protected:
  void created() override;

 private:
  std::vector<engine::ViewRow> views_;
  std::vector<l1::UseRow> uses_;  // in the order they are tested
  void enterView(int frame);
  bool matches(const l1::UseRow& u, std::string_view target) const;
};

}  // namespace levels
