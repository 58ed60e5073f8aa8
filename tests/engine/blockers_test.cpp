#include "fixture.h"

namespace enginetest {

// What a shown blocker or cover keeps from the player, through the art's stacking: an open
// panel's blocker stops the room but not the strip and its arrows, the animation blocker stops
// everything, and a shown cover takes the taps meant for its arrow.
TEST_F(Level3, BlockersAndCoversTakeTheTapsOfWhatLiesUnder) {
  enum Blocker { None, OpenPanel, Animation };
  enum Target { Hotspot, Icon, NextArrow };
  struct Case {
    Blocker blocker;
    int items;  // held from item 1 up; item 3 opens panel1
    Target target;
    bool reaches;
  } cases[] = {
      {None, 6, Hotspot, true},        {None, 6, Icon, true},       {None, 6, NextArrow, true},
      {None, 5, NextArrow, false},     {OpenPanel, 6, Hotspot, false}, {OpenPanel, 6, Icon, true},
      {OpenPanel, 6, NextArrow, true}, {Animation, 6, Hotspot, false}, {Animation, 6, Icon, false},
      {Animation, 6, NextArrow, false},
  };
  for (auto& c : cases) {
    room = makeRoom();
    for (int n = 1; n <= c.items; ++n) take(n);
    if (c.blocker == OpenPanel) tap(icon(3));
    if (c.blocker == Animation) stage::show(room->child("stop_mc"));
    wait(500);
    std::string what = std::to_string(c.blocker) + "/" + std::to_string(c.items) + "/" +
                       std::to_string(c.target);
    switch (c.target) {
      case Hotspot:
        tapName("hit4");
        EXPECT_EQ(view() == "zoom5", c.reaches) << what;
        break;
      case Icon:
        tap(icon(1));
        EXPECT_EQ(room->dummy() == icon(1), c.reaches) << what;
        break;
      case NextArrow:
        tapName("next_inv");
        EXPECT_EQ(room->scount1 == 1, c.reaches) << what;
        break;
    }
  }
}

}  // namespace enginetest
