// Level 9's puzzles, each created with its view: the four dial locks sop1 to sop4 on the shared
// dial lock (their dials start on the frames the art draws them on) and the ring puzzle sop5.
// On success each requests an advert at once and 300 ms later sets its flag, releases its item
// where it has one and sends the room back to its parent view, even after its view was left.
#pragma once
#include <array>

#include "engine/toolkit/dial_lock.h"
#include "engine/toolkit/object_clip.h"

namespace levels::l9 {

// Whether icon n's state child objn shows frame f (the item was inspected in its panel).
bool inspected(const engine::RoomBase& room, int n, int f = 2);

// The locks, each answer written once.
engine::DialSpec sop1();
engine::DialSpec sop2();
engine::DialSpec sop3();
engine::DialSpec sop4();
engine::Effects sop1Effect();
engine::Effects sop2Effect();
engine::Effects sop3Effect();
engine::Effects sop4Effect();

// Four rings cir.s1 to cir.s4, each holding an animation `s` that runs by itself. A tap stops
// the ring's animation; a stop inside the ring's window locks it, a stop outside plays on 300 ms
// later. All four locked: solved. Taps count only once item 4 was inspected.
class Rings : public engine::ObjectClip {
 public:
  struct Window {
    int from, to;
  };
  static constexpr std::array<Window, 4> kWindows{{{6, 9}, {1, 8}, {52, 57}, {30, 36}}};

  void startfun();
  void click_fun(int k);
  bool locked(int k) const { return my_[static_cast<std::size_t>(k - 1)]; }
  bool solved() const { return solved_; }
  stage::Clip* ring(int k) const;  // ring k's animation

 protected:
  void frames() override;

 private:
  std::array<bool, 4> my_{};
  bool solved_ = false;
};

}  // namespace levels::l9
