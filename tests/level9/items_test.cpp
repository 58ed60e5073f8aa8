// Level 9's items: the counted item 16 gathered in five pieces and spent in the golden panel, the
// panels that give their item back or release it, and the releases the puzzles trigger.
#include "fixture.h"

namespace level9test {

struct Items : Level9 {
  // Piece n taken from its pick-up on the view that holds it.
  void piece(int n) {
    auto* p = named("thing" + std::to_string(n));
    room->wirePickup(p);
    stage::Input::dispatch(stage::Ev::PointerDown, p, {});
    flush();
  }
  void allPieces() {
    for (int n = 16; n <= 20; ++n) piece(n);
  }
  void openPanel(int item) {
    select(item);
    wait(500);
  }
};

// Every piece sets its g flag and raises the count on the one icon, which takes one slot.
TEST_F(Items, PiecesShareOneIconAndCountUp) {
  give(9);
  for (int n = 16; n <= 20; ++n) {
    piece(n);
    EXPECT_TRUE(room->flag("g" + std::to_string(n))) << n;
    EXPECT_EQ(count(), std::to_string(n - 15));
    EXPECT_EQ(room->gvarr, n == 20) << n;
  }
  EXPECT_EQ(held(), (std::vector<int>{9, 16}));
  EXPECT_FALSE(room->flag("th16"));
}

// Piece 18 and its passive copy on the room view hide once the piece is taken.
TEST_F(Items, Piece18HidesOnItsViewAndOnTheRoomView) {
  go("zoom19");
  ASSERT_TRUE(tap("thing18"));
  EXPECT_TRUE(room->flag("g18"));
  go("bg1");
  go("zoom19");
  EXPECT_FALSE(shown("thing18"));
  go("bg1");
  EXPECT_FALSE(shown("thing18"));
}

// With four pieces the spot only deselects; with five each fresh selection spends one, the
// golden content one frame on; the fifth takes icon and spot, and item 13 follows 900 ms later.
TEST_F(Items, TheGoldenPanelSpendsThePiecesOneByOne) {
  give(1);
  for (int n = 16; n <= 19; ++n) piece(n);
  openPanel(1);
  use(16, "panel1.hitstobj11");
  EXPECT_EQ(count(), "4");
  EXPECT_EQ(room->dummy(), nullptr);
  EXPECT_EQ(frameOf("panel1.objj"), 1);
  piece(20);
  for (int left = 4; left >= 1; --left) {
    use(16, "panel1.hitstobj11");
    EXPECT_EQ(count(), std::to_string(left));
    EXPECT_EQ(frameOf("panel1.objj"), 6 - left);
    EXPECT_EQ(state(1)->currentFrame(), 6 - left);
    EXPECT_TRUE(room->holds(16));
  }
  use(16, "panel1.hitstobj11");
  EXPECT_EQ(room->gcout, 0);
  EXPECT_FALSE(room->holds(16));
  EXPECT_FALSE(shown("storagedevice.stobj16"));
  EXPECT_FALSE(shown("panel1.hitstobj11"));
  EXPECT_EQ(frameOf("panel1.objj"), 6);
  wait(300);
  EXPECT_EQ(frameOf("panel1.objj"), 7);
  wait(600);
  EXPECT_EQ(frameOf("panel1.objj"), 8);
  EXPECT_EQ(state(1)->currentFrame(), 8);
  ASSERT_TRUE(tap("panel1.objj.thing13"));
  EXPECT_TRUE(room->holds(13));
}

// Panels 1, 2 and 5 give their item back until the item they offer is taken; the first close
// after that releases it, once.
TEST_F(Items, PanelsGiveTheirItemBackUntilTheirOfferIsTaken) {
  struct Case {
    int item, offer;
    const char* latch;
  } cases[] = {{1, 13, "fr1"}, {2, 6, "fr2"}, {5, 14, "fr4"}};
  for (auto& c : cases) {
    renew();
    give(c.item);
    give(9);
    const std::string close =
        "panel" + std::to_string(c.item) + ".close" + std::to_string(c.item);
    openPanel(c.item);
    click(close);
    EXPECT_TRUE(room->holds(c.item)) << c.item;
    EXPECT_TRUE(icon(c.item)->visible()) << c.item;
    give(c.offer);
    openPanel(c.item);
    click(close);
    EXPECT_FALSE(room->holds(c.item)) << c.item;
    EXPECT_TRUE(room->flag(c.latch)) << c.item;
    EXPECT_EQ(held(), (std::vector<int>{9, c.offer})) << c.item;
  }
}

// The content of panels 2 to 4 opens at a click on zs1 and marks its item inspected; panel 2's
// offers item 6.
TEST_F(Items, TapContentsMarkTheirItemInspected) {
  for (int n : {2, 3, 4}) {
    give(n);
    openPanel(n);
    const std::string p = "panel" + std::to_string(n);
    click(p + ".objj.zs1");
    EXPECT_EQ(state(n)->currentFrame(), 2) << n;
    EXPECT_EQ(shown(p + ".objj.thing6"), n == 2) << n;
    click(p + ".close" + std::to_string(n));
    EXPECT_EQ(state(n)->currentFrame(), 2) << n;  // kept for the whole level
  }
}

// A release that falls due while panel 3 or 4 is open takes the item for good: the close shows
// no icon again, and the item that moved into its slot keeps it.
TEST_F(Items, AReleasedItemNeverComesBack) {
  struct Case {
    int item;
    void (levels::level9::*release)();
  } cases[] = {{3, &levels::level9::freefun1}, {4, &levels::level9::freefun2}};
  for (auto& c : cases) {
    renew();
    room->setFlag("open3");
    give(c.item);
    give(9);
    openPanel(c.item);
    (room.get()->*c.release)();
    click("panel" + std::to_string(c.item) + ".close" + std::to_string(c.item));
    EXPECT_FALSE(icon(c.item)->visible()) << c.item;
    EXPECT_EQ(held(), std::vector<int>{9}) << c.item;
    EXPECT_EQ(slotOf(9), 1) << c.item;
  }
}

TEST_F(Items, TheCasketsReleaseWaitsForItsLockAndBothActOnce) {
  give(3);
  give(4);
  room->freefun1();
  EXPECT_TRUE(room->holds(3));
  room->setFlag("open3");
  room->freefun1();
  room->freefun2();  // no gate
  EXPECT_TRUE(held().empty());
  EXPECT_TRUE(room->flag("fr5"));
  EXPECT_TRUE(room->flag("fr6"));
  give(3);
  room->freefun1();
  EXPECT_TRUE(room->holds(3));
}

}  // namespace level9test
