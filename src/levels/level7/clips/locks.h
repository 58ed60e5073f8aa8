// The lock clip that holds level 7's two inner dial locks, and the buttons of the two locks,
// which play their opening animations frame by frame. Lock 1 is dials s1, s2 with button ni1;
// lock 2 is dials s3 to s5 with button ni2; a dial turns one frame on per tap, 6 wrapping to 1.
// Either lock reads the clue (item 2's icon child obj2 at frame 2) and sets its flag; the second
// to open releases item 2 through the room. With both open the clip offers item 6.
#pragma once
#include <string>
#include <vector>

#include "engine/toolkit/object_clip.h"

namespace levels::l7 {

struct InnerLock {
  const char* button;       // ni1, ni2
  std::vector<int> dials;   // the dials' numbers
  std::vector<int> answer;  // their frames
  const char* flag;         // open9, open10
  int light;                // 1, 2: the light of the lock clip it lights
};

// The two locks, in the order of their buttons.
extern const InnerLock kInnerLocks[2];
inline constexpr int kDialSymbols = 6;

class LockClip : public engine::ObjectClip {
 public:
  // `lights`: the prefix of the lights (lk or l); `spot`: the use spot of frame 1 ("" none).
  LockClip(std::string lights, std::string spot)
      : lights_(std::move(lights)), spot_(std::move(spot)) {}

  // A tap on a lock's button: opens it when its dials show its answer and the clue was read.
  void check(const InnerLock& lock);

 private:
  std::string lights_, spot_;
  void frames() override;
  void opened(const InnerLock& lock);  // its dials and button answer no more
};

// The button of one lock: idle on frame 1; from frame 2 it plays on at the frame rate behind the
// room's blocker; frame 19 lights the lock's light on the room's lock clip firpuz (when it
// stands on the view shown) and, with both locks open, sends firpuz 300 ms later to frame 3;
// frame 20 is the lock open.
class OpeningButton : public engine::ObjectClip {
 public:
  explicit OpeningButton(int light) : light_(light) {}

 private:
  int light_;
  void frames() override;
};

}  // namespace levels::l7
