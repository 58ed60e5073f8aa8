#include "fixture.h"

namespace enginetest {

TEST_F(Gen2, PanelsSlideInFromTheSideAndOutAgainInHalfASecond) {
  take(1);
  select(1);
  auto* panel = at("panel1");
  EXPECT_TRUE(room->panelvar1);
  EXPECT_TRUE(shown("panel_stop_mc"));
  EXPECT_TRUE(shell->ophide);
  EXPECT_FALSE(icon(1)->visible());
  EXPECT_TRUE(glows(slot(1)));  // the slot keeps its glow while the panel is open
  EXPECT_FALSE(at("panel1.close1")->buttonMode);
  wait(500);
  EXPECT_DOUBLE_EQ(panel->x(), 513);
  EXPECT_DOUBLE_EQ(panel->y(), 330);
  click("panel1.close1");
  wait(500);
  EXPECT_DOUBLE_EQ(panel->x(), -1037);
  EXPECT_DOUBLE_EQ(panel->y(), 330);
  EXPECT_TRUE(panel->visible());
  EXPECT_FALSE(room->panelvar1);
  EXPECT_TRUE(icon(1)->visible());
  EXPECT_FALSE(glows(slot(1)));
  for (auto& [key, on] : room->flags.table())  // opening and closing set no flag
    EXPECT_TRUE(key.family == "th" || !on) << key.name();
}

TEST_F(Gen2, AClosesReleaseNeedsEveryFlagOfItsConditionAndHappensOnce) {
  struct Case {
    std::vector<int> taken;
    bool released;
  } cases[] = {{{}, false}, {{2}, false}, {{5}, false}, {{2, 5}, true}};
  for (auto& c : cases) {
    renew();
    take(1);
    for (int n : c.taken) take(n);
    select(1);
    click("panel1.close1");
    EXPECT_EQ(room->holds(1), !c.released) << c.taken.size();
    EXPECT_EQ(icon(1)->visible(), !c.released) << c.taken.size();
    EXPECT_EQ(room->flag("fr1"), c.released) << c.taken.size();
  }
}

// Item 3 is released while its panel is open: closing the panel shows no icon for it, and the
// slot it left keeps the item compaction moved there.
TEST_F(Gen2, AnItemReleasedWhileItsPanelIsOpenStaysGone) {
  take(3);
  take(6);
  select(3);
  room->setFlag("open1");
  EXPECT_TRUE(room->release(1));
  click("panel2.close2");
  EXPECT_FALSE(icon(3)->visible());
  EXPECT_EQ(held(), std::vector<int>{6});
  EXPECT_TRUE(icon(6)->visible());
}

TEST_F(Gen2, AReleaseWithoutAGateActsOnce) {
  take(4);
  take(6);
  EXPECT_TRUE(room->release(2));
  EXPECT_FALSE(room->release(2));
  EXPECT_EQ(held(), std::vector<int>{6});
  EXPECT_FALSE(room->release(1));  // gated by open1
}

}  // namespace enginetest
