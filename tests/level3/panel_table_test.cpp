// Level 3's eight inspection panels: item, gate, result and latch of each, through the art.
#include "levels/level3/register.h"
#include "levels/level3/room.h"
#include "rooms/checks.h"

namespace {

using Level3Panels = roomkit::LevelRoom<levels::level3, 3, levels::registerLevel3>;

TEST_F(Level3Panels, EachPanelOpensForItsItemAndConsumesItOnceItsResultIsTaken) {
  roomkit::expectPanelsConsumeTheirItemOnceTheirResultIsTaken(
      *this,
      {{1, 3, "open3", {"th4"}, "fr1"},
       {2, 9, "", {"th18"}, "fr2"},
       {3, 21, "", {"th22"}, "fr3"},
       {4, 22, "", {"th23"}, "fr4"},
       {5, 25, "open30", {"th26"}, "fr5"},
       {6, 26, "", {"th27"}, "fr6"},
       {7, 35, "", {"th36"}, "fr7"},
       {8, 31, "vt1", {"th37"}, "fr8"}},
      {557, 309});
}

// With panel 2 open, item 21 is only selected; opening and closing panel 7 three times and then
// taking item 36 consumes item 35 exactly once at the next close.
TEST_F(Level3Panels, AnOpenPanelOnlySelectsAndRepeatedOpeningsConsumeOnce) {
  take(9);
  take(21);
  tap(room->icon(9));
  tap(room->icon(21));
  EXPECT_EQ(room->dummy(), room->icon(21));
  EXPECT_FALSE(shown("panel3"));
  renew();
  take(35);
  for (int i = 0; i < 3; ++i) {
    tap(room->icon(35));
    wait(500);
    tap("panel7.close7");
    wait(1000);
  }
  take(36);
  tap(room->icon(35));
  wait(500);
  tap("panel7.close7");
  EXPECT_EQ(held(), std::vector<int>{36});
  EXPECT_TRUE(room->flag("fr7"));
}

}  // namespace
