// The room engine of levels 3 to 10: a room composed of the toolkit's strip, inspection panels,
// back stack, view rows and level end, with the use-rule table, deferred releases and the
// counted item. Both generations run it; where they differ, the room's Generation decides
// (generation.h: the first generation's by default, gen2/room.h gives the second's). A room
// class passes its RoomConfig (its level's tables) and overrides the few hooks below for steps
// no row can say.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/toolkit/room_config.h"
#include "engine/toolkit/back_stack.h"
#include "engine/toolkit/panels.h"
#include "engine/toolkit/room_base.h"
#include "engine/toolkit/strip.h"

namespace engine {

class Room : public RoomBase {
 public:
  explicit Room(RoomConfig cfg);
  const RoomConfig& config() const { return cfg_; }
  const Generation& generation() const { return cfg_.generation; }

  // ---- State (plain fields, as clips and puzzles read and set them) ------------------------
  Strip inventory;
  BackStack backarray;
  bool gamestart = false;
  int num = 0;             // item of the icon tapped last
  bool fix = false;        // the current use attempt matched (Generation::fixOnlyWhenFreed)
  bool panelvar1 = false;  // an inspection panel is open
  int gcout = 0;           // pieces of the counted item held
  bool gvarr = false;      // all pieces collected
  static const stage::Glow glow;   // marks the selected icon
  static const stage::Glow glow1;  // marks the selected icon's slot marker
  stage::DisplayObject* dummy() const;  // the selected icon, or nullptr
  void setDummy(stage::DisplayObject* icon);

  // ---- Children by built names (nullptr when the art has none) ------------------------------
  stage::Clip* strip() const { return inventory.clip(); }
  stage::DisplayObject* slot(int i) const { return inventory.slot(i); }
  stage::DisplayObject* icon(int n) const override { return inventory.icon(n); }

  // ---- Operations ----------------------------------------------------------------------
  void startGame();
  void currentbg(std::string_view label);
  void hitfun(stage::Event& e);
  void backfun(stage::Event& e);
  void selectfun(stage::Event& e);
  void hitobject(stage::Event& e);
  void stobjfixed(bool fixed);
  void move_inv() { inventory.move_inv(); }
  void movenext_inv() { inventory.movenext_inv(); }
  void moveprev_inv() { inventory.moveprev_inv(); }
  void checkout() { inventory.checkout(); }
  void addstoragefunction(stage::Event& e);
  // Puts the icon of item n into the first free slot; false when the strip is full.
  bool addstorage(stage::DisplayObject* icon, int n);
  int getfreespace() { return inventory.getfreespace(); }
  void placeobj(stage::DisplayObject* icon) { inventory.placeobj(icon); }
  void addfun1(stage::Event& e);
  // Deferred release freefunN of the release table; false when it did nothing.
  bool freefun(int n);
  // The close handler of panel N (closeNfunc).
  void closefunc(int panel);
  // The level end's calls on the shell, then endfnn after the end delay.
  void finishLevel() { RoomBase::finishLevel(cfg_.endDelay); }
  // The level-complete page; the second generation cancels the level clock first.
  void tweeningFunc() override;

  // ---- What clips, rows and puzzles call ---------------------------------------------------
  // To the view labelled so; a move to the view already shown enters it again (its rows run
  // and its clips restore from the flags), so an effect that shows its own view shows it
  // changed at once.
  bool showView(std::string_view label) override;
  bool handOver(int n) override;
  bool release(int n) override { return freefun(n); }
  void wirePickup(stage::DisplayObject* pickup) override;
  void wireSpot(stage::DisplayObject* spot) override;
  void unwireSpot(stage::DisplayObject* spot) override;
  void setHotspots(bool on) override;
  void blocker(bool shown) const override;  // the generation's animation blocker
  stage::Ev tapEvent() const override { return cfg_.generation.viewButton; }
  // Takes item n out of the strip: icon hidden, its slot freed while it still holds n, gaps
  // closed.
  void removeItem(int n) { inventory.remove(n); }
  bool holds(int n) const { return inventory.holds(n); }
  int heldCount() const { return inventory.heldCount(); }
  void clearGlows() { inventory.clearGlows(); }

  std::optional<stage::Value> field(std::string_view name) const override;

 protected:
  // Registers the common view protocol on every frame.
  void created() override;

  // ---- Hooks: the room's own steps ----------------------------------------------------------
  // Runs inside addstoragefunction after the pick-up's flag is set.
  virtual void pickupStep() {}
  // A tap on a use spot with nothing selected, after the itemless rules.
  virtual void nothingSelected(int /*spot*/) {}
  // Runs first in backfun, before the back stack is popped.
  virtual void backStep() {}

 private:
  RoomConfig cfg_;
  Panels panels_;
  std::weak_ptr<stage::DisplayObject> dummy_;

  void enterView(int frame);
  void openPanel(const PanelRow& p);
  bool matches(const UseRule& r, const Use& u);
  void runRule(const UseRule& r, Use& u);
  void itemPart(const UseRule& r, Use& u);
};

}  // namespace engine
