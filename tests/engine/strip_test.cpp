#include "fixture.h"

namespace enginetest {

TEST_F(Level3, ItemsFillSlotsInTheOrderTaken) {
  takeAll({2, 1});
  EXPECT_EQ(held(), (std::vector<int>{2, 1}));
  EXPECT_EQ(icon(2)->props().getInt("refid"), 1);
  EXPECT_EQ(icon(1)->props().getInt("refid"), 2);
  EXPECT_DOUBLE_EQ(icon(1)->x(), slot(2)->x());
  EXPECT_TRUE(room->flag("th1") && room->flag("th2"));
}

TEST_F(Level3, RemovalClosesTheGap) {
  struct Case {
    int removed;
    std::vector<int> left;
  } cases[] = {{2, {1, 3, 4, 5}}, {5, {1, 2, 3, 4}}, {1, {2, 3, 4, 5}}};
  for (auto& c : cases) {
    room = makeRoom();
    takeAll({1, 2, 3, 4, 5});
    room->removeItem(c.removed);
    EXPECT_EQ(held(), c.left) << c.removed;
    EXPECT_FALSE(icon(c.removed)->visible());
    EXPECT_EQ(freeOf(5), 0);
    EXPECT_EQ(objectId(5), 0);
    for (int s = 1; s <= 4; ++s) {
      auto* ic = icon(c.left[s - 1]);
      EXPECT_EQ(ic->props().getInt("refid"), s);
      EXPECT_DOUBLE_EQ(ic->x(), slot(s)->x());
      EXPECT_DOUBLE_EQ(ic->y(), slot(s)->y());
    }
  }
}

TEST_F(Level3, CountedItemPiecesShareOneSlotAndCountUp) {
  take(3);
  for (int piece = 12; piece <= 17; ++piece) {
    send<&engine::Room::addfun1>(named("thing" + std::to_string(piece)));
    EXPECT_TRUE(room->flag("th" + std::to_string(piece)));
    auto* txt = room->findAs<stage::TextField>("storagedevice.stobj12.txt1");
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->text(), std::to_string(piece - 11));
    EXPECT_EQ(room->gvarr, piece == 17);
  }
  EXPECT_EQ(held(), (std::vector<int>{3, 12}));
  EXPECT_EQ(room->gcout, 6);
}

TEST_F(Level3, PickUpOfItem34MovesTheMirrorOnce) {
  auto lib = stage::Library::parse(R"({"symbols": {"mirrorTest": {"frames": 11}}})", "t", "t.json");
  auto mirror = std::dynamic_pointer_cast<stage::Clip>(rt.create(lib, "mirrorTest"));
  mirror->setName("mirror");
  room->addChild(mirror);
  rt.sched().flush();
  take(33);
  EXPECT_EQ(mirror->currentFrame(), 1);
  take(34);
  EXPECT_EQ(mirror->currentFrame(), 6);
  EXPECT_TRUE(room->flag("onevar1"));
  mirror->gotoAndStop(7);
  take(35);
  EXPECT_EQ(mirror->currentFrame(), 7);
}

TEST_F(Level3, HandOverByAClipMatchesAPickUp) {
  take(1);
  EXPECT_TRUE(room->handOver(11));
  EXPECT_TRUE(room->flag("th11"));
  EXPECT_EQ(held(), (std::vector<int>{1, 11}));
  EXPECT_DOUBLE_EQ(icon(11)->x(), slot(2)->x());
}

TEST_F(Level3, AFullStripRefusesTheStoreAndLeavesThePickUp) {
  for (int n = 1; n <= 28; ++n) take(n == 12 ? 36 : n);
  ASSERT_EQ(held().size(), 28u);
  auto* pick = named("thing37");
  send<&engine::Room::addstoragefunction>(pick);
  EXPECT_TRUE(pick->visible());
  EXPECT_FALSE(room->flag("th37"));
  EXPECT_EQ(held().size(), 28u);
  EXPECT_FALSE(room->handOver(37));
  EXPECT_FALSE(room->flag("th37"));
  EXPECT_EQ(freeOf(29), 0);
  auto* piece = named("thing13");
  send<&engine::Room::addfun1>(piece);
  EXPECT_TRUE(piece->visible());
  EXPECT_EQ(room->gcout, 0);
  room->removeItem(5);  // room again: the item can be taken now
  send<&engine::Room::addstoragefunction>(pick);
  EXPECT_EQ(held().back(), 37);
}

TEST_F(Level3, GetfreespaceTakesTheFirstEmptySlotAndReports31WhenNoneIs) {
  EXPECT_EQ(room->getfreespace(), 1);
  EXPECT_EQ(room->getfreespace(), 2);
  for (int i = 3; i <= 30; ++i) room->getfreespace();
  EXPECT_EQ(room->getfreespace(), 31);
  room->placeobj(icon(4));  // an icon with no slot yet goes nowhere
  EXPECT_GT(icon(4)->x(), 1280);
}

}  // namespace enginetest
