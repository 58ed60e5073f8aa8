// Level 3's item facts and its end: the counted item 12 in six pieces, the mirror's pick-up
// step, the four deferred releases, its clock and its final view.
#include "levels/level3/register.h"
#include "levels/level3/room.h"
#include "rooms/checks.h"

namespace {

using Level3Items = roomkit::LevelRoom<levels::level3, 3, levels::registerLevel3>;

TEST_F(Level3Items, TheSixPiecesOfItem12ShareOneSlotAndCountUp) {
  roomkit::expectCountedPiecesShareOneSlotAndCountUp(*this, 3, 12, {12, 13, 14, 15, 16, 17});
}

// The pick-up step turns the room's mirror (on the room view, its copy) to frame 6 on the first
// pick-up of item 34, and never again.
TEST_F(Level3Items, PickUpOfItem34MovesTheMirrorOnce) {
  auto* mirror = clip("mirror");
  ASSERT_NE(mirror, nullptr);
  take(33);
  EXPECT_EQ(mirror->currentFrame(), 1);
  take(34);
  EXPECT_EQ(mirror->currentFrame(), 6);
  EXPECT_TRUE(room->flag("onevar1"));
  mirror->gotoAndStop(7);
  take(35);
  EXPECT_EQ(mirror->currentFrame(), 7);
}

TEST_F(Level3Items, DeferredReleasesRemoveTheirItemOnceAfterTheirGate) {
  roomkit::expectReleasesTakeTheirItemOnceAfterTheirGate(
      *this, {{1, "open4", "fr12", 3}, {3, "open26", "fr14", 25}, {6, "open35", "fr15", 36}, {7, "open40", "fr16", 31}});
  EXPECT_FALSE(room->freefun(2));  // level 3 has no freefun2
}

TEST_F(Level3Items, TheRoomStartsLevel3sClockAndZoom51EndsLevel3) {
  EXPECT_EQ(shell->levels, std::vector<int>{3});
  shell->hosted = 3;
  room->showView("zoom51");
  EXPECT_FALSE(shown("back_btn"));
  EXPECT_EQ(shell->optionsHidden, 1);
  EXPECT_EQ(shell->scores, 1);
  EXPECT_EQ(shell->levels, (std::vector<int>{3, 3}));  // the clock, then the score
  wait(399);
  EXPECT_EQ(shell->escapes, 0);
  wait(1);
  EXPECT_EQ(shell->escapes, 1);
}

}  // namespace
