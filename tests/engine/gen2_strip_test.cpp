/*
 * Checks how the inventory strip scrolls and how its icons appear. Paging moves the slots past
 * five fixed places, and the held icons travel with them. The tests compare slot positions with
 * the strip's stored coordinates, and judge each arrow by its alpha and by the cover that lies
 * over it when it is off.
 */
#include "gen2_fixture.h"

namespace gen2test {

namespace {
struct Arrow {
  bool on;
  double alpha;
};
}  // namespace

struct Gen2Strip : Gen2 {
  // A visible cover means the arrow is off, hence the negation. The alpha is checked separately
  // because an off arrow can have either 0.5 or 0.58.
  void expectArrow(const char* arrow, const char* cover, Arrow want, const std::string& what) {
    EXPECT_EQ(!shown(cover), want.on) << what << " " << arrow;
    EXPECT_DOUBLE_EQ(at(arrow)->alpha(), want.alpha) << what << " " << arrow;
  }
  // The items whose slots stand at the places of slots 1 to 5.
  std::vector<int> window() {
    // Going place by place gives the items in window order, whatever their slot numbers. Empty
    // slots are skipped, so a partly filled window gives a shorter list.
    auto& strip = room->inventory;
    std::vector<int> v;
    for (int place = 1; place <= 5; ++place)
      for (int s = 1; s <= 30; ++s)
        if (objectId(s) != 0 && slot(s)->x() == strip.xpos[place] && slot(s)->y() == strip.ypos[place])
          v.push_back(objectId(s));
    return v;
  }
};

TEST_F(Gen2Strip, PagesRunFrom0To3WithTheirAlphasAndCovers) {
  // A page shows five slots, so after one "n" the window holds slots 6 to 10: an 11th item keeps
  // next on, while 10 items turn it off. In the last row, going back to page 0 leaves prev at 0.5,
  // not at the 0.58 it has before any paging.
  struct Case {
    int items;
    std::string moves;  // n next, p previous
    int page;
    Arrow next, prev;
  } cases[] = {
      {0, "", 0, {false, 0.58}, {false, 0.58}},
      {1, "", 0, {false, 0.5}, {false, 0.58}},
      {6, "", 0, {true, 1}, {false, 0.58}},
      {5, "", 0, {false, 0.5}, {false, 0.58}},
      {11, "n", 1, {true, 1}, {true, 1}},
      {10, "n", 1, {false, 0.5}, {true, 1}},
      {16, "nn", 2, {true, 1}, {true, 1}},
      {15, "nn", 2, {false, 0.58}, {true, 1}},
      {21, "nnn", 3, {false, 0.58}, {true, 1}},  // off on page 3 whatever the strip holds
      {21, "nnnn", 3, {false, 0.58}, {true, 1}},  // the cover takes the tap
      {21, "nnnp", 2, {true, 1}, {true, 1}},
      {16, "np", 0, {true, 1}, {false, 0.5}},
  };
  for (auto& c : cases) {
    renew();
    takeItems(c.items);
    for (char m : c.moves) touch(m == 'n' ? "next_inv" : "prev_inv");
    std::string what = std::to_string(c.items) + " items, moves " + c.moves;
    EXPECT_EQ(room->inventory.scount1, c.page) << what;
    expectArrow("next_inv", "nhit", c.next, what);
    expectArrow("prev_inv", "phit", c.prev, what);
  }
}

// Both page turns move all 30 slots: slots beyond 21 come back too.
TEST_F(Gen2Strip, PagingThereAndBackRestoresEverySlotAndIcon) {
  takeItems(28);
  for (int k = 0; k < 3; ++k) tap("next_inv");
  EXPECT_EQ(window(), (std::vector<int>{16, 17, 18, 19, 20}));
  // Three pages shift a slot by 3 * 5 = 15 places, so slot 30 stands where slot 15 began. Slot 15
  // itself would need place 0, and is parked outside the window instead.
  EXPECT_DOUBLE_EQ(slot(30)->x(), room->inventory.xpos[15]);
  EXPECT_DOUBLE_EQ(slot(15)->x(), 0.45);
  EXPECT_DOUBLE_EQ(slot(15)->y(), -428.6);
  for (int k = 0; k < 3; ++k) tap("prev_inv");
  EXPECT_EQ(window(), (std::vector<int>{1, 2, 3, 4, 5}));
  for (int s = 1; s <= 30; ++s) {
    EXPECT_DOUBLE_EQ(slot(s)->x(), room->inventory.xpos[s]) << s;
    // Items 29 and 30 were not taken, so their icons follow no slot.
    if (s <= 28) {
      EXPECT_DOUBLE_EQ(icon(s)->x(), room->inventory.xpos[s]) << s;
    }
  }
}

TEST_F(Gen2Strip, IconsWaitVisibleOutsideTheWindowAndAPickUpShowsItsIcon) {
  for (int n = 1; n <= kItems; ++n) {
    EXPECT_TRUE(icon(n)->visible()) << n;
    EXPECT_LT(icon(n)->x(), room->inventory.xpos[1] - 100) << n;
  }
  // Icons start out visible, so they are hidden first; otherwise the pick-up's showing of its icon
  // could not be told from doing nothing.
  stage::hide(icon(4));
  stage::hide(icon(5));
  take(4);
  EXPECT_TRUE(icon(4)->visible());
  give(5);  // a clip's hand-over leaves the icon as it is
  EXPECT_FALSE(icon(5)->visible());
  EXPECT_EQ(held(), (std::vector<int>{4, 5}));
  EXPECT_TRUE(room->flag("th4"));
}

}  // namespace gen2test
