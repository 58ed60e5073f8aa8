// The dial lock shared by the rooms' locks: dials g1..gN (or s1..sN), each turned one frame on by
// a tap and wrapping after its last symbol; when every dial shows its answer and the room's gate
// flag holds, the lock stops answering, requests an interstitial and, 300 ms later, runs its
// effect on its room. A lock is a DialSpec (written once, in the level's puzzle table) and an
// effect; the displays that show a solved code read the same DialSpec through showCode.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/toolkit/effects.h"
#include "engine/toolkit/object_clip.h"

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
  // The dials start on the frame their art names in this dynamic property ("" or none: 1).
  std::string startProp;
  // A gate no flag can say (an icon's state), tested with `gate` at the tap (empty: none).
  std::function<bool(const RoomBase&)> holds;
};

// Sends the dials prefix1..prefixN under `display` to the lock's answer: a solved code shown.
void showCode(const stage::Container* display, const DialSpec& spec);

class DialLock : public ObjectClip {
 public:
  // The lock's DialSpec and its effect: effect rows, or a function for the rare lock that needs one.
  DialLock(DialSpec spec, Effects effect) : spec_(std::move(spec)), effect_(std::move(effect)) {}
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
  // Dials to frame 1 and the delayed start; a lock with frames of its own calls this first.
  void frames() override;

 private:
  DialSpec spec_;
  Effects effect_;
  bool solved_ = false;
  void disarm();
};

}  // namespace engine
