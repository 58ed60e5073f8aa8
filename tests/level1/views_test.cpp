#include "fixture.h"

namespace level1test {

// The start runs once per room: one clock, the blockers hidden, the arrows covered at 0.58; the
// room view hides the shell's cover on every entry.
TEST_F(Level1, TheRoomViewStartsTheLevelOnce) {
  EXPECT_EQ(view(), "bg1");
  EXPECT_TRUE(room->begin);
  for (const char* c : {"hom_panel_mc", "panel_stop_mc", "stop_action_mc", "back_btn"})
    EXPECT_FALSE(shown(c)) << c;
  EXPECT_DOUBLE_EQ(at("prev_inv")->alpha(), 0.58);
  EXPECT_TRUE(shown("phit"));
  shell->ophide = true;
  show("page3");
  EXPECT_TRUE(shown("back_btn"));
  press("back_btn");
  EXPECT_EQ(view(), "bg1");
  EXPECT_FALSE(shell->ophide);
  EXPECT_EQ(shell->clocks, 1);
  EXPECT_EQ(shell->levels, std::vector<int>{1});
}

// Each hotspot opens its close-up, which pushes the room view; back pops it, and back with an
// empty stack does nothing.
TEST_F(Level1, HotspotsOpenTheirCloseUpsAndBackReturns) {
  for (int n = 1; n <= 12; ++n) {
    ASSERT_TRUE(tap("hit" + std::to_string(n)));
    EXPECT_EQ(view(), "page" + std::to_string(n));
    EXPECT_EQ(room->backarray.size(), 1u);
    ASSERT_TRUE(tap("back_btn"));
    EXPECT_EQ(view(), "bg1");
  }
  EXPECT_EQ(room->backarray.size(), 0u);
  EXPECT_FALSE(shown("back_btn"));
  press("back_btn");
  EXPECT_EQ(view(), "bg1");
}

// The lasting states restore every close-up and the room view's copies, whatever order the flags
// were set in; the second parrot on "page5" ends on frame 5 when both a7 and a6 are set.
TEST_F(Level1, LastingStatesRestoreCloseUpsAndCopies) {
  struct Case {
    const char* flag;
    const char* view;
    const char* clip;
    int frame, copyFrame;
    const char* copy;
  } cases[] = {
      {"a1", "page3", "dinner_mc", 2, 2, "dinner_mc"},
      {"a5", "page4", "chair_mc", 3, 3, "chair_mc"},
      {"a7", "page5", "parrol_mc", 3, 3, "parrol_mc"},
      {"a9", "page8", "d1_mc.d2_mc.d3_mc", 2, 2, "d3_mc"},
      {"a9", "page8", "cat_mc", 4, 2, "cat_mc"},
      {"a9", "page4", "d3_mc", 2, 2, "d3_mc"},
      {"a12", "page7", "bottle_mc", 5, 5, "bottle_mc"},
      {"a16", "page10", "jewelbox_mc", 3, 3, "jewelbox_mc"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.flag) + " " + c.clip);
    renew();
    show(c.view);
    EXPECT_EQ(frameOf(c.clip), 1);
    room->setFlag(c.flag);
    show(c.view);
    EXPECT_EQ(frameOf(c.clip), c.frame);
    show("bg1");
    EXPECT_EQ(frameOf(c.copy), c.copyFrame);
  }
  room->setFlag("a6");
  room->setFlag("n12");
  show("page5");
  EXPECT_EQ(frameOf("parrol_mc"), 5);
  EXPECT_FALSE(shown("parrol_mc.object12"));
  show("bg1");
  EXPECT_EQ(frameOf("parrol_mc"), 5);
  EXPECT_FALSE(shown("parrol_mc.object12"));
}

// Two drawer parts set show their frame 2; all three show only the lock's frame 3.
TEST_F(Level1, TheDrawerRestoresFromItsCount) {
  const std::string lock = "draw1_mc.draw2_mc.dr3_mc";
  room->setFlag("h9");
  room->setFlag("h11");
  room->count2 = 2;
  for (const char* v : {"page7", "bg1"}) {
    show(v);
    EXPECT_EQ(frameOf(lock + ".first_mc"), 2) << v;
    EXPECT_EQ(frameOf(lock + ".middle_mc"), 1) << v;
    EXPECT_EQ(frameOf(lock + ".last_mc"), 2) << v;
    EXPECT_EQ(frameOf(lock), 1) << v;
  }
  room->setFlag("h10");
  room->count2 = 3;
  show("page7");
  EXPECT_EQ(frameOf(lock), 3);
}

// The door's last frame ends the level: "endpage", the options button hidden, the score before
// the progress, and 400 ms later the level-complete page.
TEST_F(Level1, TheDoorEndsTheLevel) {
  take(22);
  show("page11");
  useOn(22, "door_mc");
  EXPECT_EQ(shell->ads, 1);
  EXPECT_FALSE(shown("back_btn"));
  wait(600);
  EXPECT_EQ(view(), "endpage");
  EXPECT_EQ(shell->levels, (std::vector<int>{1, 1}));  // the clock, then the score
  expectEndThenPage();
  EXPECT_FALSE(shown("back_btn"));
}

// Once the shell no longer shows the room, a pending step changes nothing outside its clip: the
// door opens on, but the level does not end, and no lasting state is set.
TEST_F(Level1, StepsAfterTheRoomLeftTheScreenStayInTheirClip) {
  take(22);
  take(14);
  show("page11");
  useOn(22, "door_mc");
  shell->host = false;
  wait(1000);
  EXPECT_EQ(frameOf("door_mc"), 4);
  EXPECT_EQ(view(), "page11");
  EXPECT_EQ(shell->escapes + shell->scores + shell->incs, 0);
  shell->host = true;
  show("page7");
  useOn(14, "bottle_mc");
  shell->host = false;
  wait(1000);
  EXPECT_EQ(frameOf("bottle_mc"), 5);
  EXPECT_FALSE(room->flag("a12"));
}

}  // namespace level1test
