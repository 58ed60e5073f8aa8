/*
 * Puts a room into unusual states and checks what it refuses or still carries out: a full strip,
 * an icon in no slot, a shell that has let go of the room, and a delayed step whose view is gone.
 * The tests act through the fixture's helpers, then read back flags, held items, views and the
 * shell's counters.
 */
#include "fixture.h"

namespace enginetest {

TEST_F(Gen2, AStoreBeyondTheHeldMaximumIsRefusedAndThePickUpStays) {
  takeItems(28);
  auto* pick = named("thing29");
  room->wirePickup(pick);
  stage::Input::dispatch(stage::Ev::PointerDown, pick, {});
  flush();
  EXPECT_TRUE(pick->visible());
  EXPECT_FALSE(room->flag("th29"));
  EXPECT_FALSE(room->addstorage(icon(30), 30));  // a clip's hand-over is refused too
  EXPECT_EQ(held().size(), 28u);
  // Slot 0 means that the item is in no slot.
  EXPECT_EQ(slotOf(30), 0);
  EXPECT_EQ(room->heldCount(), 28);
}

TEST_F(Gen2, ATapOnAnIconNeverPlacedDoesNothing) {
  take(2);
  select(2);
  select(9);  // lies outside the window, in no slot
  EXPECT_EQ(room->num, 2);
  ASSERT_NE(room->dummy(), nullptr);
  EXPECT_EQ(room->dummy(), icon(2));
  EXPECT_FALSE(glows(icon(9)));
}

TEST_F(Gen2, ARoomTheShellNoLongerHoldsReachesNoShell) {
  shell->current = nullptr;
  // "zoom5" is the final view, whose entry normally reports a score, so the zero counters below
  // show that the calls were held back.
  room->showView("zoom5");
  wait(400);
  room->showView("bg1");
  flush();
  EXPECT_EQ(shell->scores, 0);
  EXPECT_EQ(shell->incs, 0);
  EXPECT_EQ(shell->escapes, 0);
  EXPECT_EQ(shell->stops, 0);
  EXPECT_EQ(shell->clocks, 1);  // the one start while it was held
}

TEST_F(Gen2, APieceOfTheCountedItemSetsItsPieceFlag) {
  auto* piece = named("thing31");
  room->wirePickup(piece);
  stage::Input::dispatch(stage::Ev::PointerDown, piece, {});
  flush();
  EXPECT_TRUE(room->flag("g31"));
  EXPECT_FALSE(room->flag("th31"));
  EXPECT_EQ(room->gcout, 1);
  // The first of the two pieces already brings the counted item into the strip; gcout keeps the
  // number of pieces found.
  EXPECT_EQ(held(), std::vector<int>{kGen2Items});
}

TEST_F(Gen2, ClipsBlockTheRoomWithThePanelsBlocker) {
  room->blocker(true);
  EXPECT_TRUE(shown("panel_stop_mc"));
  EXPECT_FALSE(shown("stop_mc"));
  room->blocker(false);
  EXPECT_FALSE(shown("panel_stop_mc"));
}

// The clip on "zoom2" has a step due 300 ms after its entry; the view is left after 100 ms.
TEST_F(Gen2, AStepWhoseViewWasLeftFollowsTheRoomsRule) {
  using engine::AfterLeave;
  struct Case {
    AfterLeave rule;
    bool flagged;
    int frame;
    std::string view;
  } cases[] = {
      {AfterLeave::Acts, true, 2, "zoom4"},    // levels 3 and 4
      {AfterLeave::Nothing, false, 1, "zoom3"}, // levels 5 to 8
      {AfterLeave::RoomOnly, true, 1, "zoom3"}, // levels 9 and 10
  };
  for (auto& c : cases) {
    cfg.afterLeave = c.rule;
    // The room takes its tables when it is built, so the rule has to be in cfg before this call.
    renew();
    room->showView("zoom2");
    // Held by shared pointer so that its frame can still be read once "zoom3", which lies outside
    // the clip's span, is shown.
    auto clip = std::dynamic_pointer_cast<stage::Clip>(at("stepper")->shared_from_this());
    wait(100);
    room->showView("zoom3");
    // 100 + 300 = 400 ms after the entry, so the step's 300 ms have passed.
    wait(300);
    const int rule = static_cast<int>(c.rule);
    // The step has three effects, checked in turn: a room flag, the clip's own frame and a view
    // change. RoomOnly lets just the flag through, so the clip stays on frame 1 and the view on
    // "zoom3".
    EXPECT_EQ(room->flag("stepped"), c.flagged) << rule;
    EXPECT_EQ(clip->currentFrame(), c.frame) << rule;
    EXPECT_EQ(view(), c.view) << rule;
  }
}

}  // namespace enginetest
