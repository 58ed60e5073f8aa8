// Level 4's puzzles: the three-dial lock puz1 in the green box of panel 9, and the drag puzzle
// puz2 on "zoom24".
#pragma once
#include <array>

#include "engine/dial_lock.h"
#include "stage/clip.h"

namespace levels::l4 {

inline constexpr std::array<int, 3> kPuz1Answer{4, 2, 3};

// Its dials show frame 1 only before their first tap: after frame 4 comes frame 2.
class puz1 : public engine::DialLock {
 public:
  puz1();
  void outfun1(engine::Room& room);

 protected:
  void effect(engine::Room& room) override { outfun1(room); }
};

// Five pieces g1..g5 dragged onto three zones a1..a3; solved when g1 and g5 lie on a2, g2 on
// a3, g3 and g4 on a1 (bounding boxes overlap) and panel 7 has been opened (pan12).
class puz2 : public engine::RoomClip {
 public:
  void startfun();
  void dragFun(stage::Event& e);
  void upFun();
  void callfun();
  // The fifteen overlap tests, piece by piece and zone by zone: hits[g - 1][a - 1].
  std::array<std::array<bool, 3>, 5> overlaps() const;
  bool placed() const;  // the five pairs of the answer overlap

 protected:
  void created() override;

 private:
  std::weak_ptr<stage::DisplayObject> dragged_;
};

}  // namespace levels::l4
