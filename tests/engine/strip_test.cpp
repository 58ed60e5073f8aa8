/*
 * Stores and removes items and checks the link between slots and icons in both directions: a slot
 * records the item it holds, and the icon records its slot in refid. A store takes the first empty
 * slot and a removal moves the later items down, so the filled slots form one run from slot 1. One
 * test drives the strip class alone on a small stage; the others go through a room.
 */
#include "fixture.h"

#include "engine/toolkit/strip.h"
#include "rooms/checks.h"

namespace enginetest {

TEST_F(Tiny, ItemsFillSlotsInTheOrderTaken) {
  takeAll({2, 1});
  EXPECT_EQ(held(), (std::vector<int>{2, 1}));
  EXPECT_EQ(slotOf(2), 1);
  EXPECT_EQ(slotOf(1), 2);
  EXPECT_DOUBLE_EQ(icon(1)->x(), slot(2)->x());
  EXPECT_TRUE(room->flag("th1") && room->flag("th2"));
}

TEST_F(Tiny, RemovalClosesTheGap) {
  struct Case {
    int removed;
    std::vector<int> left;
  } cases[] = {{2, {1, 3, 4, 5}}, {5, {1, 2, 3, 4}}, {1, {2, 3, 4, 5}}};
  for (auto& c : cases) {
    renew();
    takeAll({1, 2, 3, 4, 5});
    room->removeItem(c.removed);
    EXPECT_EQ(held(), c.left) << c.removed;
    EXPECT_FALSE(icon(c.removed)->visible());
    EXPECT_EQ(freeOf(5), 0);
    EXPECT_EQ(objectId(5), 0);
    // Slot, refid and position must agree after the move. With item 2 removed, item 3 goes from
    // slot 3 to slot 2, so its refid becomes 2 and its icon stands at slot 2; with item 5 removed
    // nothing has to move.
    for (int s = 1; s <= 4; ++s) {
      auto* ic = icon(c.left[s - 1]);
      EXPECT_EQ(ic->props().getInt("refid"), s);
      EXPECT_DOUBLE_EQ(ic->x(), slot(s)->x());
      EXPECT_DOUBLE_EQ(ic->y(), slot(s)->y());
    }
  }
}

TEST_F(Tiny, CountedItemPiecesShareOneSlotAndCountUp) {
  roomkit::expectCountedPiecesShareOneSlotAndCountUp(*this, 3, 12, {12, 13, 14, 15, 16, 17});
}

// The room's pick-up step runs inside a pick-up, after the item's flag is set and before the
// item is stored; pieces of the counted item and hand-overs run none.
TEST_F(Tiny, ThePickUpStepRunsAfterTheFlagAndBeforeTheStore) {
  take(1);
  take(2);
  take(13);  // a piece of the counted item
  room->handOver(11);
  // The second entry reads held=1 because item 1 is stored by then and item 2 is not yet. The
  // piece and the hand-over add no entry.
  EXPECT_EQ(room->hooks, (std::vector<std::string>{"pickup taken=1 held=0", "pickup taken=2 held=1"}));
}

TEST_F(Tiny, HandOverByAClipMatchesAPickUp) {
  take(1);
  EXPECT_TRUE(room->handOver(11));
  EXPECT_TRUE(room->flag("th11"));
  EXPECT_EQ(held(), (std::vector<int>{1, 11}));
  EXPECT_DOUBLE_EQ(icon(11)->x(), slot(2)->x());
}

TEST_F(Tiny, AFullStripRefusesTheStoreAndLeavesThePickUp) {
  // The strip is full at 28 items although 30 slots are searched. Item 36 stands in for the
  // counted item 12, so piece 13 finds no shared slot to join below and needs one of its own.
  for (int n = 1; n <= 28; ++n) pick(n == 12 ? 36 : n);
  ASSERT_EQ(held().size(), 28u);
  auto* pick = named("thing37");
  send<&engine::Room::addstoragefunction>(pick);
  EXPECT_TRUE(pick->visible());
  EXPECT_FALSE(room->flag("th37"));
  EXPECT_EQ(held().size(), 28u);
  EXPECT_FALSE(room->handOver(37));
  EXPECT_FALSE(room->flag("th37"));
  // A refused store must not leave a slot marked as taken, or the strip would lose that place for
  // good.
  EXPECT_EQ(freeOf(29), 0);
  auto* piece = named("thing13");
  send<&engine::Room::addfun1>(piece);
  EXPECT_TRUE(piece->visible());
  EXPECT_EQ(room->gcout, 0);
  room->removeItem(5);  // room again: the item can be taken now
  send<&engine::Room::addstoragefunction>(pick);
  EXPECT_EQ(held().back(), 37);
}

TEST_F(Tiny, GetfreespaceTakesTheFirstEmptySlotAndReports31WhenNoneIs) {
  // The call marks the slot it returns as taken, so asking again gives the next one. After 30
  // calls no slot is left, and 31, one past the last, is the answer for a full strip.
  EXPECT_EQ(room->getfreespace(), 1);
  EXPECT_EQ(room->getfreespace(), 2);
  for (int i = 3; i <= 30; ++i) room->getfreespace();
  EXPECT_EQ(room->getfreespace(), 31);
  room->placeobj(icon(4));  // an icon with no slot yet goes nowhere
  EXPECT_GT(icon(4)->x(), 1280);
}

// The strip under other names and counts: slots "slot1".., icons "item1".., their properties
// under the names given, a capacity of two.
TEST(StripNames, AStripStoresAndCompactsUnderTheNamesItIsGiven) {
  stage::Runtime rt;
  rt.addLibrary(roomkit::inlineLibrary(R"({"symbols": {
      "host": {"children": [{"symbol": "shelf", "name": "shelf"}]},
      "shelf": {"children": [
        {"symbol": "mark", "name": "slot1", "x": 10}, {"symbol": "mark", "name": "slot2", "x": 20},
        {"symbol": "mark", "name": "slot3", "x": 30},
        {"symbol": "mark", "name": "item1", "x": 900}, {"symbol": "mark", "name": "item2", "x": 900},
        {"symbol": "mark", "name": "item3", "x": 900}]},
      "mark": {"rect": [0, 0, 5, 5]}}})", "t"));
  auto host = std::dynamic_pointer_cast<stage::Container>(rt.create("host"));
  engine::StripConfig cfg;
  cfg.names = {.strip = "shelf", .slot = "slot", .icon = "item", .free = "taken",
               .objectId = "holds", .refid = "at", .id = "num"};
  cfg.items = 3;
  // Search and compaction cover all three slots while the capacity is two, so the third store is
  // refused by the capacity and not for want of a slot.
  cfg.freeSearch = cfg.compactSlots = 3;
  cfg.capacity = 2;
  engine::Strip strip(*host, cfg);
  strip.setUp();
  // The default of -1 tells a property that setUp() wrote as 0 from one that is not there.
  EXPECT_EQ(strip.slot(1)->props().getInt("taken", -1), 0);
  EXPECT_TRUE(strip.store(strip.icon(2), 2));
  EXPECT_TRUE(strip.store(strip.icon(3), 3));
  EXPECT_FALSE(strip.store(strip.icon(1), 1));  // beyond the capacity
  EXPECT_EQ(strip.itemIn(2), 3);
  EXPECT_EQ(strip.icon(3)->props().getInt("at"), 2);
  EXPECT_EQ(strip.icon(3)->props().getInt("num"), 3);
  strip.remove(2);
  // Item 3 has moved from slot 2 to slot 1, whose x is 10, and slot 2 is free again.
  EXPECT_EQ(strip.itemIn(1), 3);
  EXPECT_TRUE(strip.holds(3));
  EXPECT_FALSE(strip.slotTaken(2));
  EXPECT_DOUBLE_EQ(strip.icon(3)->x(), 10);
  EXPECT_FALSE(strip.slot(1)->props().has("free"));
}

TEST_F(Gen2, IconsWaitVisibleOutsideTheWindowAndAPickUpShowsItsIcon) {
  for (int n = 1; n <= kGen2Items; ++n) {
    EXPECT_TRUE(icon(n)->visible()) << n;
    EXPECT_LT(icon(n)->x(), room->inventory.xpos[1] - 100) << n;
  }
  // The icons are visible while they wait, so both are hidden first; otherwise a pick-up that
  // shows its icon could not be told from a hand-over that leaves it alone.
  stage::hide(icon(4));
  stage::hide(icon(5));
  take(4);
  EXPECT_TRUE(icon(4)->visible());
  give(5);  // a clip's hand-over leaves the icon as it is
  EXPECT_FALSE(icon(5)->visible());
  EXPECT_EQ(held(), (std::vector<int>{4, 5}));
  EXPECT_TRUE(room->flag("th4"));
}

}  // namespace enginetest
