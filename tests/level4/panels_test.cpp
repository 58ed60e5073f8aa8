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

namespace level4test {

// With a panel open, another panel's item is only selected; panel 2's content, made again
// after items 18 and 21 were taken, offers item 19 only and brings item 17's icon in line.
TEST_F(Level4, AnOpenPanelLetsItemsBeSelectedAndPanelTwoRestoresFromTheFlags) {
  give(13);
  give(17);
  select(13);
  ASSERT_TRUE(room->panelvar1);
  const double y = at("panel2")->y();
  select(17);
  EXPECT_EQ(room->dummy(), room->icon(17));
  EXPECT_TRUE(shown("storagedevice.stobj17"));
  wait(500);
  EXPECT_EQ(at("panel2")->y(), y);
  room->closefunc(1);

  room->setFlag("th18");
  room->setFlag("th21");
  auto content = rt.create(rt.library("level4"), "tr_275");
  ASSERT_NE(content, nullptr);
  content->setName("again");
  static_cast<stage::Container*>(at("panel2"))->addChild(content);
  rt.sched().flush();
  for (auto [name, taken] : {std::pair{"thing18", true}, {"thing19", false}, {"thing21", true}}) {
    EXPECT_EQ(shown(std::string("panel2.again.") + name), !taken) << name;
    EXPECT_EQ(shown(std::string("storagedevice.stobj17.") + name), !taken) << name;
  }
}

}  // namespace level4test
