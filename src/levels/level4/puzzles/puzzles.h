// Level 4's puzzles: the three-dial lock in the green box of panel 9, with the two displays
// that show its solved code, and the drag puzzle of "zoom24".
#pragma once
#include <array>
#include <memory>

#include "engine/toolkit/dial_lock.h"

namespace levels::l4 {

class GreenBoxLock : public engine::DialLock {
 public:
  GreenBoxLock();
};

class GreenBox : public engine::ObjectClip {  // panel9.greenbox, which holds the lock
  void frames() override;
};
class GreenBoxIcon : public engine::ObjectClip {  // storagedevice.stobj21, item 21's icon
  void frames() override;
};

// Five pieces g1..g5 dragged onto three zones a1..a3; solved when g1 and g5 lie on a2, g2 on
// a3, g3 and g4 on a1 (bounding boxes overlap) and panel 7 has been opened (pan12).
class DragPuzzle : public engine::ObjectClip {
 public:
  void startfun();
  void dragFun(stage::Event& e);
  void upFun();
  // The fifteen overlap tests, piece by piece and zone by zone: hits[g - 1][a - 1].
  std::array<std::array<bool, 3>, 5> overlaps() const;
  bool piecesPlaced() const;  // the five pairs of the answer overlap

 private:
  std::weak_ptr<stage::DisplayObject> dragged_;
  void frames() override;
};

}  // namespace levels::l4
