// The assembly panel of item 9 and the contents of the inspection panels of items 3, 21, 22,
// 25 and 35. Panels live as long as the room, so their contents keep their frames; a content
// that turns shows its item's icon on the same frame.
#pragma once
#include "engine/toolkit/object_clip.h"

namespace levels::l3 {

using engine::ObjectClip;

// panel2: five sockets take the parts (the use rules fade them in); frame 2 offers item 18.
class Assembly : public ObjectClip {
  void frames() override {
    frame(1, [this] {
      for (const char* s : {"hitstobj10", "hitstobj25", "hitstobj26", "hitstobj27", "hitstobj28"}) spot(s);
    });
    frame(2, [this] {
      iconFrame(9, 3);
      offer("thing18");
    });
  }
};

// A card turned by one tap on `tap`: its item's icon shows the turned face; it may offer an item.
class TurnCard : public ObjectClip {
 public:
  TurnCard(int item, const char* tap, stage::Ev ev, const char* pickup = "")
      : item_(item), tap_(tap), ev_(ev), pickup_(pickup) {}

 private:
  int item_;
  const char* tap_;
  stage::Ev ev_;
  const char* pickup_;  // "" none
  void frames() override {
    iconFollows(item_, {2});
    frame(1, [this] { tapToFrame(tap_, 2, ev_); });
    frame(2, [this] {
      if (*pickup_) offer(pickup_);
    });
  }
};

// panel3's content: a tap on zc5 unfolds item 21 in two steps and offers item 22.
class Unfold : public ObjectClip {
  void frames() override {
    iconFollows(21, {2, 3});
    frame(1, [this] { tapToFrame("zc5", 2); });
    frame(2, [this] { stepTo(400, 3); });
    frame(3, [this] { offer("thing22"); });
  }
};

// panel7's content stobj35: item 34 on spot 23 opens it; it offers item 36.
class MirrorPiece : public ObjectClip {
  void frames() override {
    iconFollows(35, {2});
    spotFrame("hitstobj23", "use23");
    frame(2, [this] { offer("thing36"); });
  }
};

}  // namespace levels::l3
