// Level 2's room on an engine of its own: two walls "pg1" and "pg2" turned by their buttons,
// close-ups "s1" to "s16" each belonging to one wall (back always leads there), four end
// frames; the toolkit's strip with 15 slots on three pages, item uses carried out by the
// object clips through removal requests mi1..mi17, selection with two glows, six item panels
// and the room's own pause, home, walkthrough and mute buttons. Its tables: views.cpp (walls,
// close-ups, hotspots, restores), panels.cpp (selection, the panels and their contents).
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/toolkit/room_base.h"
#include "engine/toolkit/strip.h"
#include "levels/level2/puzzles/rules.h"
#include "stage/display.h"

namespace levels {

namespace l2 {

inline constexpr int kItems = 17;
inline constexpr int kChart = 11;  // the chart: shown beside the slots from the start, no slot

// The two glows of the strip's icons: the selected one, and one selected before.
inline const stage::Glow glowVarh{.color = 0xFF00FF, .alpha = 2, .blurX = 2, .blurY = 2, .strength = 2,
                                  .quality = 2};
inline const stage::Glow glowvar{.color = 0xFFFFCC, .alpha = 2, .blurX = 2, .blurY = 2, .strength = 2,
                                 .quality = 2};

// The wall a close-up belongs to: 1, 2, or 0 for a view without a back button.
int wallOf(std::string_view label);
// Whether item n is a plain item (its selection flag hN is what the clips test); the six
// others open a panel.
bool plainItem(int n);
// The removal request of item n and the item of request k (0 none).
int itemOfRequest(int k);

engine::StripConfig strip();

}  // namespace l2

class level2 : public engine::RoomBase {
 public:
  level2();

  // ---- State ---------------------------------------------------------------------------------
  engine::Strip inventory;
  int space = 0;     // the slot the last pick-up took
  int dummyObj = 0;  // the icon selected last (dummyObjMc), 0 for none; never cleared
  bool panel = false;     // an item panel is open
  bool gamestart = false;  // the start-up has run
  int wheelcount = 0;      // the steering wheel's press sequence, 0 to 4
  l2::Swap swap;           // the swap puzzle on "s2"

  // ---- Views and navigation -------------------------------------------------------------
  void initfunction1();
  void initfunction2();
  void startfun(stage::Event& e);  // a wall hotspot or a close-up's second-level hotspot
  // The wall and back buttons: the selection's look dropped, then to wall `wall`.
  void toWall(int wall);
  void finaltxtfun();

  // ---- Strip ------------------------------------------------------------------------------
  void addfun(stage::Event& e);
  void movenext_inv(stage::Event&) { inventory.movenext_inv(); }
  void moveprev_inv(stage::Event&) { inventory.moveprev_inv(); }
  // Serves the set removal requests mi1..mi15 in order, then mi16 with mi17 as a pair.
  void moveinventory();
  // A removal request set and served at once.
  void request(int k) {
    setFlag("mi" + std::to_string(k));
    moveinventory();
  }

  // ---- The swap puzzle -------------------------------------------------------------------
  void functionv1(stage::Event& e);
  void lastfunc();

  // ---- Selection and panels (panels.cpp) -------------------------------------------------
  void select(stage::Event& e);
  void objvarfunc();
  void openPanel(int k);
  void closePanel(int k);

  // ---- Own panels ------------------------------------------------------------------------
  void pause_bg();
  void resumeFunc();
  void hom_fun();
  void yes_fun();
  void no_fun();
  void walk_fun();

  // ---- What clips call -------------------------------------------------------------------
  void wirePickup(stage::DisplayObject* pickup) override;
  void wireSpot(stage::DisplayObject*) override {}    // the clips carry out their uses
  void unwireSpot(stage::DisplayObject*) override {}
  bool handOver(int) override { return false; }  // every item comes from a pick-up
  bool release(int) override { return false; }
  stage::DisplayObject* icon(int n) const override { return inventory.icon(n); }
  void setHotspots(bool) override {}
  void blocker(bool) const override {}
  // Whether the shell still shows this room: a late step does nothing on another level.
  bool onScreen() const;

  std::optional<stage::Value> field(std::string_view name) const override;

 protected:
  void created() override;

 private:
  void enterView();
  void wireWall(int wall);
  void wireContent(int k);
};

}  // namespace levels
