// The two barrels opened by item 27: their close-ups, room-view copies, one-frame twins and lids.
#pragma once
#include "engine/toolkit/object_clip.h"

namespace levels::l3 {

using engine::ObjectClip;
using engine::Run;

struct BarrelSpec {
  const char* items[2];  // the pick-ups of the items inside
  const char* opened;    // pv1 / pv2
  const char* lidOff;    // pan1 / pan2
  const char* closeUp;   // the barrel's view, where the lid scene returns
};
inline constexpr BarrelSpec kBarrel1{{"thing28", "thing29"}, "pv1", "pan1", "zoom32"};
inline constexpr BarrelSpec kBarrel2{{"thing30", "thing31"}, "pv2", "pan2", "zoom35"};

// Open on `openFrame` (2 for the close-up, 1 for the one-frame twin): offers both items and
// marks the barrel open.
class Barrel : public ObjectClip {
 public:
  Barrel(BarrelSpec s, int openFrame) : s_(s), open_(openFrame) {}

 private:
  BarrelSpec s_;
  int open_;
  void frames() override {
    frame(open_, [this] {
      for (const char* t : s_.items) offer(t);
      setFlag(s_.opened);
    });
  }
};

// The lid comes off in two steps, with no blocker, then the barrel's close-up shows again.
class Lid : public ObjectClip {
 public:
  explicit Lid(BarrelSpec s) : s_(s) {}

 private:
  BarrelSpec s_;
  std::vector<Run> runs() const override { return {{.from = 2, .to = 3}}; }
  void frames() override {
    frame(3, [this] {
      setFlag(s_.lidOff);
      stepToView(400, s_.closeUp);
    });
  }
};

}  // namespace levels::l3
