// The inventory strip: numbered slots, each holding at most one item, and one icon per item.
// Storing takes the first free slot; compaction closes one gap at a time; the strip pages by
// five with next/previous arrows, whose enabling follows latches on the slots that begin each
// page. The names of slots, icons and their properties, the slot count, capacity, pages and
// the arrows' alphas are the strip's configuration, so one strip serves every room.
#pragma once
#include <string>
#include <vector>

#include "stage/clip.h"
#include "stage/geometry.h"

namespace engine {

struct StripNames {
  std::string strip = "storagedevice";  // the strip clip, a child of the room
  std::string slot = "pos";             // slot markers pos1, pos2 ...
  std::string icon = "stobj";           // item icons stobj1, stobj2 ...
  std::string free = "free";            // a slot's property: 1 while it holds an item
  std::string objectId = "objectId";    // a slot's property: the item it holds, 0 for none
  std::string refid = "refid";          // an icon's property: its slot
  std::string id = "id";                // an icon's property: its item
  std::string next = "next_inv", prev = "prev_inv";  // the arrows, children of the room
  std::string nextCover = "nhit", prevCover = "phit"; // covers that block a disabled arrow
};

struct StripConfig {
  StripNames names;
  int items = 37;         // icons 1..items; glows are cleared over icons and markers 1..items
  int glowMarkers = 0;    // markers whose glow is cleared, when not as many as the items
  int startGlow = 28;     // markers whose glow the first start clears
  int freeSearch = 30;    // slots set up at the start and searched for a free one
  int compactSlots = 30;  // slots that compaction runs over
  int capacity = 28;      // items held at once; a store beyond it is refused
  int nextMoveLast = 15;  // a next-page move places slots 1 to this
  int prevMoveFirst = 21; // a previous-page move places slots from this down
  int pageSize = 5;
  int lastPage = 3;       // the arrows lead to pages 0 to lastPage
  // The next arrow of page p is latched on once slot latchOn[p] holds an item and off once
  // slot latchOff[p] is free (pages 0 to 2).
  std::vector<int> latchOn{5, 11, 16}, latchOff{6, 11, 16};
  double offAlpha = 0.5;      // a disabled arrow
  double farOffAlpha = 0.58;  // the next arrow disabled on pages 2 and 3, and both at the start
  stage::Point park{0.45, -428.6};  // where slots of earlier pages wait
  // How compaction re-evaluates the next arrow. EveryPage: besides the page shown's latches, a
  // free slot latchOff[0] disables it whichever page is shown. PageShown: only the page shown
  // counts; while its latch is off the arrow is disabled (offAlpha) once slot latchOn or
  // latchOff holds an item and enabled, latched, once both do, so the start alpha lasts until
  // then; a latched page unlatches and disables it once slot latchOff is free.
  enum class NextRule { EveryPage, PageShown };
  NextRule nextRule = NextRule::EveryPage;
};

class Strip {
 public:
  Strip(stage::Container& host, StripConfig cfg);
  const StripConfig& config() const { return cfg_; }

  // State, as the rooms name it.
  int scount1 = 0, scount2 = 0, scount3 = 0;  // page shown; offsets of the last page move
  std::vector<bool> latch;                    // inVar1.. : next-arrow latches of pages 0..
  std::vector<double> xpos, ypos;             // recorded slot places, index 1..freeSearch

  stage::Clip* clip() const;
  stage::DisplayObject* slot(int i) const;
  stage::DisplayObject* icon(int n) const;
  bool slotTaken(int i) const;     // its free property is 1
  int heldCount() const;           // slots 1..freeSearch taken
  bool holds(int n) const;         // item n sits in the slot its icon names
  int itemIn(int slot) const;      // the slot's objectId

  // The first start: records the slots' places and empties them; arrows at their start alpha.
  void setUp();
  // The first free slot, marked taken; freeSearch + 1 when none is free.
  int getfreespace();
  // Seats icon n in the slot its refid names.
  void placeobj(stage::DisplayObject* icon);
  // Seats the icon of item n in the first free slot; false when full.
  bool store(stage::DisplayObject* icon, int n);
  // Takes item n out: its icon hidden, its slot freed while it still holds n, gaps closed.
  void remove(int n);
  // The same without closing the gap (a room that packs once after several removals).
  void take(int n);
  void clearGlows();
  // Compaction (one gap at a time) with the next arrow's latches.
  void move_inv();
  void checkout();
  void movenext_inv();
  void moveprev_inv();

 private:
  stage::Container& host_;
  StripConfig cfg_;
  void setNext(bool on, double offAlpha);
  void setPrev(bool on, double offAlpha);
  bool latched(int page) const;
  void setLatch(int page, bool on);
};

}  // namespace engine
