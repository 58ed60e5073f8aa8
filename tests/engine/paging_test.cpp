/*
 * Fills the strip, turns its pages and reads back where slots and icons stand, which arrow is
 * covered and which latch is set. A page is five slots wide: with scount1 at p, the window holds
 * slots 5p+1 to 5p+5, and up to page 2 the next arrow is live only while slot 5p+6 is taken. Page
 * 3 is the last. The helpers read positions and covers from the stage itself, so a counter that
 * moves without its slots is noticed.
 */
#include "fixture.h"

namespace enginetest {

namespace {
struct Arrow {
  bool on;
  double alpha;
};
}  // namespace

// The strips of both generations page by five with the same arrows; the rows say where their
// latches and alphas differ.
struct Paging : Tiny {
  // Items 1..n held, the counted item's number given to item 36.
  void holdItems(int n) {
    // Item i lands in slot i because the strip fills in order. Pieces of the counted item share
    // one slot, so item 36 takes its turn: with 13 items held, page 2 reads 11, 36, 13.
    for (int i = 1; i <= n; ++i) pick(i == cfg.counted.item ? 36 : i);
  }
  // An arrow is off when its cover is shown. The alpha is compared as well because the cover does
  // not imply it: an arrow that is off may stand at 0.5 or at 0.58.
  void expectArrow(const char* arrow, const char* cover, Arrow want, const std::string& what) {
    EXPECT_EQ(!shown(cover), want.on) << what << " " << arrow;
    EXPECT_DOUBLE_EQ(at(arrow)->alpha(), want.alpha) << what << " " << arrow;
  }
  // The page in the window: the items whose slots stand at the places of slots 1 to 5.
  std::vector<int> window() {
    // The outer loop goes by place, so the result runs in window order. A place with no filled
    // slot adds nothing, so a page of three items gives three numbers.
    auto& strip = room->inventory;
    std::vector<int> v;
    for (int place = 1; place <= 5; ++place)
      for (int s = 1; s <= 30; ++s)
        if (objectId(s) != 0 && slot(s)->x() == strip.xpos[place] && slot(s)->y() == strip.ypos[place])
          v.push_back(objectId(s));
    return v;
  }
};

TEST_F(Paging, ArrowsFollowThePagesAndTheItemsHeld) {
  constexpr Gen G1 = Gen::First, G2 = Gen::Second;
  struct Case {
    Gen gen;
    int items;
    std::string moves;  // n next, p previous
    int page;
    Arrow next, prev;
  } cases[] = {
      {G1, 0, "", 0, {false, 0.58}, {false, 0.58}},
      {G1, 5, "", 0, {false, 0.5}, {false, 0.58}},
      {G1, 6, "", 0, {true, 1}, {false, 0.58}},
      {G1, 6, "n", 1, {false, 0.5}, {true, 1}},
      {G1, 11, "n", 1, {true, 1}, {true, 1}},
      {G1, 6, "np", 0, {true, 1}, {false, 0.5}},
      {G1, 16, "nn", 2, {true, 1}, {true, 1}},
      {G1, 15, "nn", 2, {false, 0.58}, {true, 1}},
      {G1, 16, "nnn", 3, {false, 0.58}, {true, 1}},
      {G1, 16, "nnnp", 2, {true, 1}, {true, 1}},
      {G1, 11, "nnp", 1, {true, 1}, {true, 1}},
      {G2, 0, "", 0, {false, 0.58}, {false, 0.58}},
      {G2, 1, "", 0, {false, 0.5}, {false, 0.58}},
      {G2, 6, "", 0, {true, 1}, {false, 0.58}},
      {G2, 5, "", 0, {false, 0.5}, {false, 0.58}},
      {G2, 11, "n", 1, {true, 1}, {true, 1}},
      {G2, 10, "n", 1, {false, 0.5}, {true, 1}},
      {G2, 16, "nn", 2, {true, 1}, {true, 1}},
      {G2, 15, "nn", 2, {false, 0.58}, {true, 1}},
      {G2, 21, "nnn", 3, {false, 0.58}, {true, 1}},   // off on page 3 whatever the strip holds
      {G2, 21, "nnnn", 3, {false, 0.58}, {true, 1}},  // the cover takes the tap
      {G2, 21, "nnnp", 2, {true, 1}, {true, 1}},
      {G2, 16, "np", 0, {true, 1}, {false, 0.5}},
  };
  for (auto& c : cases) {
    // Each row counts its moves from page 0 of an empty strip. With 15 items and moves "nn" the
    // window holds slots 11 to 15 and slot 16 is empty, so the next arrow is off; a sixteenth item
    // turns it on.
    generation(c.gen);
    holdItems(c.items);
    for (char m : c.moves) touch(m == 'n' ? "next_inv" : "prev_inv");
    std::string what = std::string(c.gen == G1 ? "first" : "second") + " generation, " +
                       std::to_string(c.items) + " items, moves " + c.moves;
    EXPECT_EQ(room->inventory.scount1, c.page) << what;
    expectArrow("next_inv", "nhit", c.next, what);
    expectArrow("prev_inv", "phit", c.prev, what);
  }
}

TEST_F(Paging, WindowShowsTheSlotsOfThePageAndParksTheOnesBefore) {
  holdItems(13);
  EXPECT_EQ(window(), (std::vector<int>{1, 2, 3, 4, 5}));
  tap("next_inv");
  EXPECT_EQ(window(), (std::vector<int>{6, 7, 8, 9, 10}));
  EXPECT_DOUBLE_EQ(slot(1)->x(), 0.45);
  EXPECT_DOUBLE_EQ(slot(1)->y(), -428.6);
  EXPECT_DOUBLE_EQ(icon(1)->y(), -428.6);
  tap("next_inv");
  EXPECT_EQ(window(), (std::vector<int>{11, 36, 13}));
  tap("prev_inv");
  tap("prev_inv");
  EXPECT_EQ(window(), (std::vector<int>{1, 2, 3, 4, 5}));
  for (int s = 1; s <= 21; ++s) EXPECT_DOUBLE_EQ(slot(s)->x(), room->inventory.xpos[s]) << s;
}

// The second generation's page turns move all 30 slots: slots beyond 21 come back too.
TEST_F(Paging, PagingThereAndBackRestoresEverySlotAndIconOfTheSecondGeneration) {
  generation(Gen::Second);
  holdItems(28);
  for (int k = 0; k < 3; ++k) tap("next_inv");
  EXPECT_EQ(window(), (std::vector<int>{16, 17, 18, 19, 20}));
  // Three page turns shift a slot by 15 places, so slot 30 stands where slot 15 began, while slot
  // 15, the last of page 2, is parked.
  EXPECT_DOUBLE_EQ(slot(30)->x(), room->inventory.xpos[15]);
  EXPECT_DOUBLE_EQ(slot(15)->x(), 0.45);
  EXPECT_DOUBLE_EQ(slot(15)->y(), -428.6);
  for (int k = 0; k < 3; ++k) tap("prev_inv");
  EXPECT_EQ(window(), (std::vector<int>{1, 2, 3, 4, 5}));
  for (int s = 1; s <= 30; ++s) {
    EXPECT_DOUBLE_EQ(slot(s)->x(), room->inventory.xpos[s]) << s;
    // With 28 items held, slots 29 and 30 are empty and have no icon to compare.
    if (s <= 28) {
      EXPECT_DOUBLE_EQ(icon(s)->x(), room->inventory.xpos[s]) << s;
    }
  }
}

TEST_F(Paging, UsingAnItemOnPage1ClosesTheGapAndSwitchesTheNextArrow) {
  holdItems(11);
  tap("next_inv");
  ASSERT_FALSE(shown("nhit"));
  // Items 8 to 11 move down one slot, which empties slot 11. The next arrow has to switch off on
  // the removal itself, as no page turn follows.
  room->removeItem(7);  // slot 7
  EXPECT_EQ(window(), (std::vector<int>{6, 8, 9, 10, 11}));
  expectArrow("next_inv", "nhit", {false, 0.5}, "slot 11 empty");
}

TEST_F(Paging, StoringOnPage1SeatsTheIconAtItsSlotsCurrentPlace) {
  holdItems(6);
  tap("next_inv");
  // Going from the last item to the first leaves no gap to close. The strip stays on page 1
  // although that page is now empty, so the free slot 4 is still parked when item 20 arrives.
  room->removeItem(6);
  room->removeItem(5);
  room->removeItem(4);
  take(20);  // slot 4, a slot of page 0
  EXPECT_DOUBLE_EQ(icon(20)->x(), 0.45);
  EXPECT_DOUBLE_EQ(icon(20)->y(), -428.6);
  EXPECT_TRUE(window().empty());
  tap("prev_inv");
  EXPECT_EQ(window(), (std::vector<int>{1, 2, 3, 20}));
}

TEST_F(Paging, PageMovesWithoutAPageToGoToDoNothing) {
  room->moveprev_inv();
  EXPECT_EQ(room->inventory.scount1, 0);
  // Direct calls pass by the covers, so the moves themselves must keep the limits. The strip is
  // empty, yet the page still advances to 3: the move goes by the page number, not by the items
  // held.
  for (int i = 0; i < 5; ++i) room->movenext_inv();
  EXPECT_EQ(room->inventory.scount1, 3);
}

// The latches inVar1..3 read as the room's fields and follow slots 6, 11 and 16.
TEST_F(Paging, TheLatchesFollowTheFirstSlotOfEachFollowingPage) {
  holdItems(16);
  room->checkout();
  for (int q = 1; q <= 3; ++q)
    EXPECT_EQ(room->field("inVar" + std::to_string(q)), std::optional<stage::Value>(true)) << q;
  room->removeItem(1);
  room->checkout();
  // Fifteen items are left, so slot 16 is empty and the third latch drops. The vector counts from
  // 0: latch[2] is inVar3.
  EXPECT_EQ(room->inventory.latch, (std::vector<bool>{true, true, false}));
}

}  // namespace enginetest
