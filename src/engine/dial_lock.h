// The dial lock shared by the rooms' locks: dials g1..gN (or s1..sN), each turned one frame on by
// a tap and wrapping after its last symbol; when every dial shows its answer and the room's gate
// flag holds, the lock stops answering, requests an interstitial and, 300 ms later, runs its
// effect on its room. Each lock class gives its own data and effect.
#pragma once
#include <string>
#include <vector>

#include "engine/room_clip.h"

namespace engine {

struct DialSpec {
  std::string prefix = "g";  // the dials are prefix + 1 .. prefix + N
  std::vector<int> answer;   // one frame per dial, in dial order; its size is N
  int last = 4;              // a dial's last symbol frame
  int wrapTo = 1;            // the frame that follows the last one
  std::string gate;          // the room's flag that must hold at the tap ("" none)
  std::string solvedFlag;    // while this room flag holds the dials are never armed ("" none)
  stage::Ms startDelay = 100;
  stage::Ms effectDelay = 300;
};

class DialLock : public RoomClip {
 public:
  explicit DialLock(DialSpec spec) : spec_(std::move(spec)) {}
  const DialSpec& spec() const { return spec_; }

  // Arms every dial (hand cursor, tap listener); run startDelay after creation.
  void startfun();
  // A tap on a dial: turns it and tests the answer.
  void click_fun(stage::Event& e);

  stage::Clip* dial(int k) const;
  int dialCount() const { return static_cast<int>(spec_.answer.size()); }
  bool atAnswer() const;
  bool solved() const { return solved_; }

 protected:
  void created() override;
  // What success does to the room, effectDelay after the winning tap.
  virtual void effect(Room& room) = 0;

 private:
  DialSpec spec_;
  bool solved_ = false;
  void disarm();
};

}  // namespace engine
