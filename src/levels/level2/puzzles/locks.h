// The dial puzzle on "s12" and the two wheel clips: the clips that show the rules of rules.h
// and reach the room for its flags, removal requests and views.
#pragma once
#include <string>

#include "engine/toolkit/object_clip.h"
#include "levels/level2/puzzles/rules.h"
#include "levels/level2/room.h"

namespace levels::l2 {

// Three dials s1..s3, armed 300 ms after the puzzle is made; solved, it opens ybox on "s11".
class DialPuzzle : public engine::ObjectClip {
 public:
  static constexpr stage::Ms kArm = 300, kOpen = 300;
  const Dials& dials() const { return dials_; }

 protected:
  void frames() override {
    frame(1, [this] {
      startAfter(kArm, [](engine::RoomClip& c) { static_cast<DialPuzzle&>(c).arm(); });
    });
  }

 private:
  Dials dials_;
  void arm() {
    for (int k = 1; k <= 3; ++k) onTap("s" + std::to_string(k), [this, k] { turn(k); });
  }
  void turn(int k) {
    const bool solved = dials_.tap(k, flag("ph28"));
    sendTo("s" + std::to_string(k), dials_.frames[static_cast<std::size_t>(k)]);
    if (!solved) return;
    for (int d = 1; d <= 3; ++d) dropTap("s" + std::to_string(d));
    later(kOpen, [](engine::RoomBase& r) {
      r.setFlag("ph29");
      if (screenChanges()) r.showView("s11");
    });
    ad();
  }
};

// The steering wheel: the knob (item 17) fits on frame 1; on "s13" (`controls`) frame 2 answers
// left and right presses, and the sequence solved with the chart done takes items 3 and 7 out
// and leads to the door.
class WheelClip : public engine::ObjectClip {
 public:
  explicit WheelClip(bool controls) : controls_(controls) {}
  static constexpr stage::Ms kTurn = 200, kCheck = 900;

 protected:
  void frames() override {
    frame(1, [this] {
      onTap("knop", [this] { knopfun(); });
      if (flag("ph30")) gotoAndStop(2);
    });
    frame(2, [this] {
      if (!controls_) return;
      onTap("btn1.b1", [this] { press(true); });
      onTap("btn2.b2", [this] { press(false); });
    });
  }

 private:
  bool controls_;
  Wheel wheel_;
  level2* room2() const { return roomAs<level2>(); }
  void knopfun() {
    auto* r = room2();
    if (!r || !flag("h17")) return;
    dropTap("knop");
    setFlag("ph30");
    r->request(15);
    gotoAndStop(2);
  }
  void press(bool left) {
    auto* r = room2();
    if (!r) return;
    if (flag("ph19")) wheel_.press(r->wheelcount, left);
    const std::string own = left ? "btn1" : "btn2", other = left ? "btn2" : "btn1";
    stage::hide(find(other + ".steringg"));
    stage::show(find(own + ".steringg"));
    sendTo(own, 2);
    for (int f = 3; f <= 5; ++f)
      step(kTurn * (f - 2), [own, f](engine::RoomClip& c) {
        if (screenChanges()) engine::sendTo(&c, own, f);
      });
    if (left) step(kCheck, [](engine::RoomClip& c) { static_cast<WheelClip&>(c).whl4fun(); });
  }
  void whl4fun() {
    auto* r = room2();
    if (!r || r->wheelcount != 4 || !r->flag("ph19") || r->flag("ph31")) return;
    dropTap("btn1.b1");
    dropTap("btn2.b2");
    r->setFlag("mi16");
    r->setFlag("mi17");
    r->moveinventory();
    r->setFlag("ph31");
    if (screenChanges()) r->showView("s14");
  }
};

}  // namespace levels::l2
