// Level 10's puzzles, each created with its view: the tile swap sol1q on "zoom5" and the dial
// lock sol2q on "zoom23" (the shared dial lock; its dials start on the frames the art draws them
// on). Each counts only once its clue view was entered; on success it requests an advert at once
// and 300 ms later sets its flag in the room and shows the result, even after its view was left.
#pragma once
#include <array>

#include "engine/toolkit/dial_lock.h"
#include "engine/toolkit/object_clip.h"

namespace levels::l10 {

engine::DialSpec sol2q();
engine::Effects sol2qEffect();

// Three tiles s1 to s3 (frames 1 to 3), swapped in pairs: the first tap of a pair is remembered,
// the second exchanges the two tiles' frames. Solved at 3, 1, 2 once cl1 is set.
class TileSwap : public engine::ObjectClip {
 public:
  static constexpr std::array<int, 3> kStart{2, 1, 3};
  static constexpr std::array<int, 3> kAnswer{3, 1, 2};

  void startfun();
  void click_fun(int t);
  bool solved() const { return solved_; }
  int tile(int t) const;  // the frame tile t shows

 protected:
  void frames() override;

 private:
  bool count_ = false;  // a first tap is pending
  int st_ = 0;          // its tile
  int cf1_ = 0;         // its frame
  bool solved_ = false;
  stage::Clip* tileClip(int t) const;
};

}  // namespace levels::l10
