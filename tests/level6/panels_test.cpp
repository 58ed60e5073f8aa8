// Level 6's inspection panels: their slides, and the item of a panel open while a deferred
// release takes it.
#include "fixture.h"

namespace level6test {

TEST_F(Level6, APanelReopenedDuringItsSlideOutTurnsBackAtOnce) {
  take(4);
  tap("storagedevice.stobj4");
  wait(500);
  tap("panel1.close1");
  wait(700);
  auto* panel = at("panel1");
  ASSERT_LT(panel->y(), 1406.3);
  ASSERT_GT(panel->y(), 768);
  tap("storagedevice.stobj4");
  wait(500);
  EXPECT_DOUBLE_EQ(panel->x(), 557);
  EXPECT_DOUBLE_EQ(panel->y(), 309);
  wait(1000);
  EXPECT_DOUBLE_EQ(panel->y(), 309);
  EXPECT_TRUE(room->panelvar1);
  EXPECT_TRUE(tap("panel1.close1"));
}

// Item 4's panel open when the skeleton's completion takes item 4, item 8's when the brown box
// lock's release does: closing the panel gives no icon back, and the item that moved into the
// freed slot stays there.
TEST_F(Level6, APanelClosedAfterAReleaseTookItsItemGivesNothingBack) {
  struct Case {
    int item, panel;
    std::function<void(Level6&)> startRelease;  // the release follows after `ms`
    stage::Ms ms;
  };
  const Case cases[] = {
      {4, 1,
       [](Level6& t) {
         for (const char* f : {"dr1", "dr2", "dr3", "use13", "use14"}) t.room->setFlag(f);
         t.take(3);
         t.go("zoom21");
         t.use(3, "skeliton.hitstobj15");
       },
       1200},
      {8, 4,
       [](Level6& t) {
         t.room->setFlag("open21");
         t.go("zoom11");
         t.wait(100);
         for (int k = 2; k <= 4; ++k)
           for (int n = 1; n < k; ++n) t.tap("arrow.g" + std::to_string(k));
       },
       300},
  };
  for (auto& c : cases) {
    SCOPED_TRACE("panel" + std::to_string(c.panel));
    renew();
    take(c.item);
    take(2);
    c.startRelease(*this);
    tap("storagedevice.stobj" + std::to_string(c.item));
    ASSERT_TRUE(room->panelvar1);
    wait(c.ms);
    EXPECT_EQ(held(), std::vector<int>{2});
    tap("panel" + std::to_string(c.panel) + ".close" + std::to_string(c.panel));
    EXPECT_FALSE(shown("storagedevice.stobj" + std::to_string(c.item)));
    EXPECT_EQ(held(), std::vector<int>{2});
    EXPECT_EQ(slotOf(2), 1);
  }
}

// Item 1 taken out by its panel's closing once the lamp is solved: the end view's later release
// hides it again and frees no slot of another item.
TEST_F(Level6, TheEndsReleaseOfItem1FreesNoSlotOfAnotherItem) {
  take(1);
  room->setFlag("open24");
  tap("storagedevice.stobj1");
  wait(500);
  tap("panel3.close3");
  EXPECT_TRUE(room->flag("fr3"));
  take(2);
  EXPECT_EQ(held(), std::vector<int>{2});
  EXPECT_TRUE(room->freefun(3));
  EXPECT_EQ(held(), std::vector<int>{2});
  EXPECT_FALSE(shown("storagedevice.stobj1"));
}

}  // namespace level6test
