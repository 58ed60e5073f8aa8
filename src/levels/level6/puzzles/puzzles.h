// Level 6's puzzles: the gate's three-dial lock (class `boat`, on "zoom7"), the brown box's
// four-dial lock (class `puzj1`: `arrow` on "zoom11" and the live copies `puz` in both brown
// boxes) and the signal lamp of "zoom15".
#pragma once
#include "engine/toolkit/dial_lock.h"

namespace levels::l6 {

// The answers, written once: the locks test them and the displays of the solved codes show them.
extern const engine::DialSpec kGateLock;
extern const engine::DialSpec kBrownBoxLock;

class GateLock : public engine::DialLock {
 public:
  GateLock();
};

class BrownBoxLock : public engine::DialLock {
 public:
  BrownBoxLock();
};

// Three readying taps (ha, ha1, ha2), a signal of six 400 ms frames behind the blocker, then
// four answers: t4 sets open24 and returns to the room view; t1 to t3 play the 4 s failure and
// put the lamp back on frame 1. Tries are unlimited.
class SignalLamp : public engine::ObjectClip {
  std::vector<engine::Run> runs() const override;
  void frames() override;
};

}  // namespace levels::l6
