#include "fixture.h"

namespace level4test {

// Each panel gives its item back until the items it yields are all taken, then consumes it
// once; panels 7 and 8 always give theirs back.
TEST_F(Level4, PanelsConsumeTheirItemOnceTheirResultIsTaken) {
  struct Case {
    int panel, item;
    std::vector<int> yields;
  } cases[] = {{1, 13, {14}},          {2, 17, {18, 19, 21}}, {3, 2, {27}},  {4, 25, {28}},
               {5, 26, {29}},          {6, 29, {30}},         {7, 35, {}},   {8, 15, {}},
               {9, 21, {20}},          {10, 20, {36}}};
  for (auto& c : cases) {
    give(c.item);
    for (std::size_t taken = 0; taken <= c.yields.size(); ++taken) {
      select(c.item);
      EXPECT_TRUE(room->panelvar1) << c.panel;
      room->closefunc(c.panel);
      bool consumed = !c.yields.empty() && taken == c.yields.size();
      EXPECT_EQ(room->holds(c.item), !consumed) << c.panel << " " << taken;
      EXPECT_EQ(shown("storagedevice.stobj" + std::to_string(c.item)), !consumed) << c.panel;
      if (taken < c.yields.size()) room->setFlag("th" + std::to_string(c.yields[taken]));
    }
    if (c.yields.empty()) continue;
    EXPECT_TRUE(room->flag("fr" + std::to_string(c.panel))) << c.panel;
    auto before = held();
    room->closefunc(c.panel);  // a second close takes nothing more
    EXPECT_EQ(held(), before) << c.panel;
  }
}

// What a view shows again on a later entry, without replaying what was done once.
TEST_F(Level4, ViewsShowTheirObjectsFromTheFlagsAtEveryEntry) {
  room->setFlag("use20");
  room->setFlag("fr13");
  go("zoom25");
  EXPECT_EQ(frameOf("parrot"), 9);
  EXPECT_EQ(at("parrot.boat")->x(), -1039.9);
  EXPECT_FALSE(rt.tweens().running(*at("parrot.boat")));

  room->setFlag("open6");
  go("bg1");
  EXPECT_FALSE(room->flag("open6"));
  EXPECT_EQ(frameOf("wheel"), 6);  // frame 5 sets pan8, which the view reads next
  EXPECT_TRUE(room->flag("pan8"));
  room->setFlag("open7");
  go("bg1");
  EXPECT_EQ(frameOf("wheel"), 7);

  room->setFlag("use22");
  go("zoom22");
  EXPECT_EQ(frameOf("hand.hand1.hand2"), 2);
  wait(1400);
  EXPECT_EQ(room->currentLabel(), "zoom31");
}

}  // namespace level4test
