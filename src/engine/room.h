// The first-generation room engine of levels 3 to 6: a clip whose frames are the room's views,
// holding the level's flags, the inventory strip, selection, inspection panels, item use,
// deferred releases and the level end. A room class fills a RoomConfig with its constants and
// tables and overrides the hooks for its own steps.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flags.h"
#include "engine/room_config.h"
#include "engine/shell_port.h"
#include "stage/clip.h"

namespace engine {

class Room : public stage::Clip {
 public:
  explicit Room(RoomConfig cfg);
  const RoomConfig& config() const { return cfg_; }

  // ---- State (plain fields, as clips and puzzles read and set them) ------------------------
  Flags flags;
  bool flag(std::string_view name) const { return flags.get(name); }
  void setFlag(std::string_view name, bool v = true) { flags.set(name, v); }

  bool gamestart = false;
  int num = 0;             // item of the icon tapped last
  bool fix = false;        // the current use attempt matched a rule
  bool panelvar1 = false;  // an inspection panel is open
  int scount1 = 0, scount2 = 0, scount3 = 0;  // page shown; offsets of the last page move
  bool inVar1 = false, inVar2 = false, inVar3 = false;  // next-arrow latches of pages 0 to 2
  std::vector<double> xpos, ypos;        // recorded slot places, index 1..freeSearch
  std::vector<std::string> backarray;    // back stack
  int gcout = 0;                         // pieces of the counted item held
  bool gvarr = false;                    // all pieces collected
  static const stage::Glow glow;         // marks the selected icon
  static const stage::Glow glow1;        // marks the selected icon's slot marker
  stage::DisplayObject* dummy() const;   // the selected icon, or nullptr
  void setDummy(stage::DisplayObject* icon);

  // ---- Children by built names (nullptr when the art has none) ------------------------------
  stage::Clip* strip() const;                      // storagedevice
  stage::DisplayObject* slot(int i) const;         // storagedevice.posI
  stage::DisplayObject* icon(int n) const;         // storagedevice.stobjN
  stage::DisplayObject* part(std::string_view name) const { return child(name); }

  // ---- Operations ----------------------------------------------------------------------
  void startGame();
  void currentbg(std::string_view label);
  void hitfun(stage::Event& e);
  void backfun(stage::Event& e);
  void selectfun(stage::Event& e);
  void hitobject(stage::Event& e);
  void stobjfixed(bool fixed);
  void move_inv();
  void movenext_inv();
  void moveprev_inv();
  void checkout();
  void addstoragefunction(stage::Event& e);
  // Puts the icon of item n into the first free slot; false when the strip is full.
  bool addstorage(stage::DisplayObject* icon, int n);
  // A clip's hand-over of item n: addstorage, move_inv and thN, as a pick-up would; false and
  // nothing changed when the strip is full.
  bool handOver(int n);
  int getfreespace();
  void placeobj(stage::DisplayObject* icon);
  void addfun1(stage::Event& e);
  // Deferred release freefunN of the release table; false when it did nothing.
  bool freefun(int n);
  void endfnn();
  void tweeningFunc();
  // The close handler of panel N (closeNfunc).
  void closefunc(int panel);
  // The level end's calls on the shell, then endfnn after the end delay.
  void finishLevel();

  // ---- Helpers for views, clips and puzzles ----------------------------------------------
  // The shell while it still holds this room, else nullptr: a replaced room reaches no shell.
  ShellPort* shell() const;
  bool showView(std::string_view label) { return gotoAndStop(label); }
  // Takes item n out of the strip: icon hidden, its slot freed while it still holds n, gaps
  // closed.
  void removeItem(int n);
  bool holds(int n) const;  // item n sits in the slot its icon names
  int heldCount() const;
  // View wiring: a pick-up (addstoragefunction, or addfun1 for a counted piece; hidden once
  // taken), a use spot (hitobject), all room hotspots on or off.
  void wirePickup(stage::DisplayObject* pickup);
  void wireSpot(stage::DisplayObject* spot);
  void setHotspots(bool on);
  // A one-shot step of the room itself: it acts on this room, whatever the shell holds then.
  void step(stage::Ms ms, std::function<void(Room&)> fn);
  void clearGlows();

  std::optional<stage::Value> field(std::string_view name) const override;

 protected:
  // Registers the common view script on every frame; a room that overrides it calls it first.
  void created() override;

  // ---- Hooks: the room's own steps ----------------------------------------------------------
  // The view's own script, after the common protocol (wiring, restores, cues).
  virtual void viewScript(int /*frame*/, const std::string& /*label*/) {}
  // Whether the room hotspots take the player away on this entry of the room view.
  virtual bool hotspotsOn() const { return true; }
  // Runs inside addstoragefunction after the pick-up's flag is set.
  virtual void pickupStep() {}
  // Runs inside a panel's close handler before the item is given back or consumed.
  virtual void panelClosing(int /*panel*/) {}
  // A tap on a use spot with nothing selected.
  virtual void nothingSelected(int /*spot*/) {}

 private:
  RoomConfig cfg_;
  std::weak_ptr<stage::DisplayObject> dummy_;

  void enterView(int frame);
  void openPanel(const PanelRow& p);
  const PanelRow* panelOf(int item) const;
  const PanelRow* panelRow(int panel) const;
  void runRule(const UseRule& r, Use& u);
  void setNext(bool on, double offAlpha);
  void setPrev(bool on, double offAlpha);
  bool slotTaken(int i) const;
  void bindClips(stage::DisplayObject& o);
};

}  // namespace engine
