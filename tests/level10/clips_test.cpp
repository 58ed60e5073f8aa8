// Level 10's object clips: restores on re-entry, the machine's run back to "zoom10", the
// pedestal's two spots in either order, the blocker over the back button, and the end, which an
// abandoned room never carries to the shell.
#include "fixture.h"

#include "engine/toolkit/object_clip.h"

namespace level10test {

struct Clips : Level10 {};

// The door after item 7 waits on frame 2 with its button; once clicked it rests on frame 3 with
// the way to the hub, at every later entry too.
TEST_F(Clips, TheDoorRestoresItsOpening) {
  give(7);
  go("zoom7");
  use(7, "place3.hitstobj3");
  go("bg1");
  go("zoom7");
  EXPECT_EQ(frameOf("place3"), 2);
  ASSERT_TRUE(tap("place3.zss2"));
  wait(300);
  EXPECT_TRUE(room->flag("open3"));
  go("bg1");
  go("zoom7");
  EXPECT_EQ(frameOf("place3"), 3);
  ASSERT_TRUE(tap("place3.zss1"));
  EXPECT_EQ(view(), "zoom2");
  EXPECT_FALSE(shown("back_btn"));
}

// While the octopus animates the blocker lies over the back button, so the view is kept.
TEST_F(Clips, TheBlockerCoversTheBackButton) {
  give(3);
  go("zoom9");
  use(3, "place4.hitstobj4");
  wait(300);
  touch("back_btn");
  EXPECT_EQ(view(), "zoom9");
}

// Item 6 on the machine: 300 + 3000 + 1000 ms later the room is on "zoom10" by itself, the
// crate offers item 8 and the button into the machine is gone.
TEST_F(Clips, TheMachineReturnsToTheCrate) {
  give(6);
  go("zoom10");
  ASSERT_TRUE(tap("zss2"));
  use(6, "place5.hitstobj5");
  wait(4299);
  EXPECT_EQ(view(), "zoom11");
  wait(1);
  EXPECT_EQ(view(), "zoom10");
  EXPECT_FALSE(shown("panel_stop_mc"));
  EXPECT_FALSE(shown("zss2"));
  ASSERT_TRUE(tap("crate.thing8"));
  EXPECT_TRUE(room->holds(8));
}

// Items 9 and 10 on the pedestal in either order: the first on spot 10, the second on spot 11;
// a re-entry between them shows frame 2; the end offers item 12.
TEST_F(Clips, ThePedestalTakesBothGemsInEitherOrder) {
  for (auto [first, second] : {std::pair{9, 10}, std::pair{10, 9}}) {
    renew();
    give(9);
    give(10);
    go("zoom29");
    use(first, "place10.hitstobj10");
    go("zoom2");
    go("zoom29");
    EXPECT_EQ(frameOf("place10"), 2) << first;
    use(second, "place10.hitstobj11");
    wait(1200);
    EXPECT_EQ(frameOf("place10"), 6) << first;
    ASSERT_TRUE(tap("place10.thing12"));
    EXPECT_EQ(held(), (std::vector<int>{12}));
  }
}

// The end: 2000 ms after the exit's button "zoom32", 1000 ms later the end clip, its frame 18
// after 16 frames (score and progress), the complete page 400 ms after that. A room the shell
// no longer holds during the end clip reaches neither the shell nor the new room.
TEST_F(Clips, TheEndClipEndsTheLevelOnlyForTheRoomTheShellHolds) {
  for (bool abandoned : {false, true}) {
    renew();
    const int scores = shell->scores, incs = shell->incs, escapes = shell->escapes;
    give(12);
    go("zoom31");
    use(12, "place12.hitstobj12");
    wait(1200);
    ASSERT_TRUE(tap("place12.zss1"));
    wait(2000);
    EXPECT_EQ(view(), "zoom32");
    EXPECT_FALSE(shown("back_btn"));
    wait(1000);
    EXPECT_EQ(frameOf("bgg"), 2);
    auto old = room;
    if (abandoned) renew();
    wait(16 * 40);
    auto* bgg = engine::clipAt(old.get(), "bgg");
    ASSERT_NE(bgg, nullptr);
    EXPECT_EQ(bgg->currentFrame(), 18);
    EXPECT_EQ(shell->scores - scores, abandoned ? 0 : 1);
    EXPECT_EQ(shell->incs - incs, abandoned ? 0 : 1);
    wait(400);
    EXPECT_EQ(shell->escapes - escapes, abandoned ? 0 : 1);
    if (abandoned) {
      EXPECT_EQ(view(), "bg1");
    }
  }
}

}  // namespace level10test
