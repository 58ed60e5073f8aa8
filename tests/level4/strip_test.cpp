#include "fixture.h"

namespace level4test {

TEST_F(Level4, TheFirstStartSetsUpAll36SlotsAndStartsOneClock) {
  for (int i = 31; i <= 36; ++i) {
    ASSERT_TRUE(room->slot(i)->props().has("free")) << i;
    EXPECT_EQ(room->slot(i)->props().getInt("objectId"), 0) << i;
  }
  go("zoom1");
  go("bg1");
  EXPECT_EQ(shell->clocks, 1);
  EXPECT_EQ(room->gcout, 0);
}

// A full strip refuses the item, picked up or handed over by the room view's wheel: the offer
// stays, nothing reaches slots 29 to 36 and getfreespace is never asked past them.
TEST_F(Level4, AStoreBeyondTheStripsCapacityIsRefused) {
  std::vector<int> want;
  for (int n = 1; n <= 30; ++n)
    if (n != 22 && n != 17) give(n), want.push_back(n);
  room->setFlag("pan8");
  struct Case {
    const char* view;
    const char* offer;
    const char* flag;
  } cases[] = {{"zoom12", "thing22", "th22"}, {"bg1", "wheel.zs4", "th17"}};
  for (auto& c : cases) {
    go(c.view);
    ASSERT_TRUE(tap(c.offer)) << c.offer;
    EXPECT_TRUE(shown(c.offer)) << c.offer;
    EXPECT_FALSE(room->flag(c.flag)) << c.offer;
    EXPECT_EQ(held(), want) << c.offer;
    for (int i = 29; i <= 36; ++i) EXPECT_EQ(room->slot(i)->props().getInt("free"), 0) << i;
  }
  EXPECT_FALSE(room->flag("open7"));
}

// The page moves reach slot 30: with 16 items or more the third page shows slots 16 to 20.
TEST_F(Level4, TheThirdPageShowsSlots16To20) {
  for (int n = 1; n <= 18; ++n) give(n);
  for (int page = 1; page <= 3; ++page) ASSERT_TRUE(tap("next_inv")) << page;
  EXPECT_EQ(room->inventory.scount1, 3);
  const double place[] = {420, 530, 640};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(room->icon(16 + k)->x(), place[k]);
    EXPECT_EQ(room->slot(16 + k)->x(), place[k]);
  }
  EXPECT_TRUE(shown("nhit"));
  for (int page = 2; page >= 0; --page) ASSERT_TRUE(tap("prev_inv")) << page;
  for (int n = 1; n <= 18; ++n) EXPECT_EQ(room->icon(n)->x(), room->inventory.xpos[n]) << n;
}

// The first ordinary pick-up after item 17 hides the room wheel's zs4 once, where the wheel
// stands on the view; a pick-up elsewhere runs the step without it. Later pick-ups leave zs4.
TEST_F(Level4, TheFirstPickUpAfterItem17HidesTheWheelsControlOnce) {
  for (auto* f : {"use1", "use2", "use3", "pan8"}) room->setFlag(f);
  struct Case {
    const char* view;
    const char* pickup;
  } cases[] = {{"bg1", "woodout.wood.woodin.thing5"}, {"zoom3", "thing4"}};
  for (auto& c : cases) {
    room->setFlag("onevar", false);
    room->setFlag("th17", false);
    go(c.view);
    room->setFlag("th17");
    ASSERT_TRUE(tap(c.pickup)) << c.view;
    EXPECT_TRUE(room->flag("onevar")) << c.view;
    std::string name = c.pickup;
    EXPECT_TRUE(room->holds(std::stoi(name.substr(name.rfind("thing") + 5)))) << c.view;
    if (at("wheel.zs4")) {
      EXPECT_FALSE(shown("wheel.zs4")) << c.view;
    }
  }
  room->setFlag("th17", false);
  go("bg1");
  room->setFlag("th17");
  ASSERT_TRUE(shown("wheel.zs4"));
  ASSERT_TRUE(tap("woodout.wood.woodin.thing6"));
  EXPECT_TRUE(shown("wheel.zs4"));
}

}  // namespace level4test
