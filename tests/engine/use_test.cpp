/*
 * Drives a room's table of item uses from the tap to what it leaves behind: flags, held items,
 * glow and the log the rules write. A fixture or test fills `cfg.rules`, then `renew()` makes a
 * room that works from them, so a row added after that call would not be tested. Items are then
 * taken and used on a spot. Tests that loop over cases renew the room each time, so flags and
 * items of one case can't decide the next.
 */
#include "fixture.h"

#include "rooms/checks.h"

namespace enginetest {

using engine::ItemPart;
using engine::Room;
using engine::Use;
using engine::UseRule;

// The room with a table of rules of every kind.
struct Rules : Tiny {
  // One entry for each effect run, as "item@spot", with "!" when the use consumed the item: "2@2"
  // kept it, "2@2!" spent it. It belongs to the fixture, not the room, so `renew()` does not empty
  // it.
  std::vector<std::string> log;

  UseRule row(std::vector<int> items, int spot, ItemPart part = ItemPart::Consume) {
    UseRule r;
    r.items = std::move(items);
    r.spot = spot;
    r.part = part;
    r.effect = [this](Room&, const Use& u) {
      log.push_back(std::to_string(u.item) + "@" + std::to_string(u.spot) + (u.consumed ? "!" : ""));
    };
    return r;
  }
  Rules() {
    cfg.rules = {row({1}, 1)};
    // Spots 4 to 9 map to the flags dr1 to dr6 by `spot - 3`. Each row carries the whole family,
    // since the item may go only when all six are set.
    for (int spot = 4; spot <= 9; ++spot) {
      UseRule r = row({5}, spot, ItemPart::Partial);
      r.partial = "dr" + std::to_string(spot - 3);
      r.family = {"dr1", "dr2", "dr3", "dr4", "dr5", "dr6"};
      cfg.rules.push_back(r);
    }
    // The condition reads `gvarr`, which still fails with five pieces picked up and holds after
    // the sixth.
    UseRule count = row({12}, 12, ItemPart::Count);
    count.when = [](Room& room, const Use&) { return room.gvarr; };
    cfg.rules.push_back(count);
    cfg.rules.push_back(row({36}, 24, ItemPart::Keep));
    // Either item fits this spot; one of them is enough.
    cfg.rules.push_back(row({19, 20}, 13));
    UseRule gated = row({23}, 14);
    gated.gate = "open1";
    cfg.rules.push_back(gated);
    UseRule onView = row({37}, 29);
    onView.view = "zoom5";
    cfg.rules.push_back(onView);
    // Two rows on one spot: both run, the second seeing what the first left.
    cfg.rules.push_back(row({2}, 2, ItemPart::Keep));
    // Depends on its place in the table: use2 is set by the Keep row above, so placed first it
    // would find the flag unset and not run.
    UseRule second = row({2}, 2);
    second.when = [](Room& room, const Use&) { return room.flag("use2"); };
    cfg.rules.push_back(second);
    // Effect rows run after the item's part and useN, before the escape hatch.
    UseRule rows = row({6}, 10);
    rows.then = {engine::set("open9"), engine::go("lamp", 3),
                 engine::call([this](engine::RoomBase& r) {
                   log.push_back(std::string("rows use10=") + (r.flag("use10") ? "1" : "0"));
                 })};
    cfg.rules.push_back(rows);
    renew();
  }
};

TEST_F(Rules, ATapOnASpotWithNothingSelectedChangesNothing) {
  takeAll({1, 2});
  send<&Room::hitobject>(named("hitstobj1"));
  EXPECT_EQ(held(), (std::vector<int>{1, 2}));
  EXPECT_FALSE(room->flag("use1"));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(room->hooks.back(), "nothing@1");  // the room's own step for a bare tap
  // With a panel open the hidden item's slot keeps its glow; a spot tapped then leaves it.
  take(9);
  // Item 9 was taken after 1 and 2, hence slot 3 below.
  select(9);
  ASSERT_TRUE(room->panelvar1);
  send<&Room::hitobject>(named("hitstobj1"));
  EXPECT_TRUE(glows(slot(3)));
  EXPECT_TRUE(glows(icon(9)));
}

TEST_F(Rules, AnyAttemptDropsTheSelectionAndOnlyAMatchChangesTheRoom) {
  // The misses differ in cause: 2@1 and 1@30 have no row, 23@14 lacks the flag open1, and 37@29 is
  // tried away from zoom5.
  struct Case {
    int item, spot;
    bool matches;
  } cases[] = {{2, 1, false}, {1, 1, true},  {23, 14, false}, {37, 29, false},
               {1, 30, false}, {20, 13, true}, {19, 13, true}};
  for (auto& c : cases) {
    renew();
    takeAll({1, 2, 19, 20, 23, 37});
    useAt(c.item, c.spot);
    std::string what = std::to_string(c.item) + "@" + std::to_string(c.spot);
    EXPECT_EQ(room->dummy(), nullptr) << what;
    EXPECT_FALSE(glows(icon(c.item)) || glows(slot(1))) << what;
    EXPECT_EQ(room->flags.get("use", c.spot), c.matches) << what;
    // Holds only because the matching rows listed here all consume; a Keep row among the cases
    // would break it.
    EXPECT_EQ(room->holds(c.item), !c.matches) << what;
    EXPECT_EQ(room->fix, c.matches) << what;
  }
}

TEST_F(Rules, GateAndViewConditionsOpenTheirRows) {
  takeAll({23, 37});
  room->setFlag("open1");
  useAt(23, 14);
  room->showView("zoom5");
  useAt(37, 29);
  EXPECT_EQ(log, (std::vector<std::string>{"23@14!", "37@29!"}));
  EXPECT_TRUE(held().empty());
}

TEST_F(Rules, EveryMatchingRowRunsInTableOrder) {
  takeAll({2, 3});
  useAt(2, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"2@2", "2@2!"}));
  EXPECT_EQ(held(), std::vector<int>{3});
}

TEST_F(Rules, APartialUseKeepsTheItemUntilItsLastUse) {
  // The second order shows that the flags set count, not which spot comes last. Uses 0 to 4 leave
  // the item, and use 5 completes the family.
  for (auto order : {std::vector<int>{4, 5, 6, 7, 8, 9}, std::vector<int>{9, 7, 5, 4, 8, 6}}) {
    renew();
    takeAll({5, 1});
    for (std::size_t i = 0; i < order.size(); ++i) {
      useAt(5, order[i]);
      EXPECT_EQ(icon(5)->visible(), i < 5) << i;
      EXPECT_EQ(held(), (i < 5 ? std::vector<int>{5, 1} : std::vector<int>{1})) << i;
    }
  }
}

TEST_F(Rules, TheCountedItemIsSpentOnePieceAtATime) {
  for (int piece = 12; piece <= 16; ++piece) send<&Room::addfun1>(named("thing" + std::to_string(piece)));
  useAt(12, 12);  // five pieces: only deselected
  EXPECT_EQ(room->gcout, 5);
  EXPECT_FALSE(room->flag("use12"));
  send<&Room::addfun1>(named("thing17"));
  auto* txt = room->findAs<stage::TextField>("storagedevice.stobj12.txt1");
  // Six pieces give six uses: the text reads 5 after the first and 0 after the last, when the item
  // leaves the strip.
  for (int n = 5; n >= 0; --n) {
    useAt(12, 12);
    EXPECT_EQ(txt->text(), std::to_string(n));
    EXPECT_EQ(held().empty(), n == 0);
  }
  EXPECT_FALSE(icon(12)->visible());
}

TEST_F(Rules, AKeptItemStaysAfterItsUse) {
  takeAll({36, 1});
  useAt(36, 24);
  EXPECT_EQ(held(), (std::vector<int>{36, 1}));
  EXPECT_TRUE(room->flag("use24"));
  EXPECT_TRUE(icon(36)->visible());
}

TEST_F(Rules, ARulesEffectRowsRunAfterItsItemPartAndBeforeItsEscapeHatch) {
  take(6);
  go("zoom4");
  useAt(6, 10);
  EXPECT_TRUE(room->flag("open9"));
  EXPECT_EQ(frameOf("lamp"), 3);
  // The first entry shows use10 already set when the rows ran; the rule's own effect logs second.
  EXPECT_EQ(log, (std::vector<std::string>{"rows use10=1", "6@10!"}));
}

// A matching rule sets `fix` in the first generation whatever becomes of its item; in the
// second only where the item leaves the strip.
TEST_F(Tiny, FixFollowsEveryMatchOrOnlyTheItemLeaving) {
  for (Gen g : {Gen::First, Gen::Second}) {
    generation(g);
    // Taken from `cfg` after `generation(g)`, like the pick-ups below, so that no item number is
    // assumed for either generation.
    const int counted = cfg.counted.item;
    cfg.rules = {{.items = {6}, .spot = 1},
                 {.items = {7}, .spot = 2, .part = ItemPart::Keep},
                 {.items = {counted}, .spot = 3, .part = ItemPart::Count}};
    renew();
    takeAll({6, 7});
    for (int piece : cfg.counted.pickups) send<&Room::addfun1>(named("thing" + std::to_string(piece)));
    const bool everyMatch = g == Gen::First;
    struct Case {
      int item, spot;
      bool fix;
    } cases[] = {{7, 1, false},          // no rule
                 {7, 2, everyMatch},     // kept
                 {6, 1, true}};          // used up
    for (auto& c : cases) {
      // Starts from the opposite value, so the use itself must set or clear `fix`; a use that left
      // it alone would fail.
      room->fix = !c.fix;
      useAt(c.item, c.spot);
      EXPECT_EQ(room->fix, c.fix) << static_cast<int>(g) << " " << c.item << "@" << c.spot;
    }
    for (std::size_t left = cfg.counted.pickups.size(); left > 0; --left) {
      useAt(counted, 3);
      // In the second generation the earlier pieces leave `fix` false, and only the last one, at
      // `left == 1`, turns it true.
      EXPECT_EQ(room->fix, everyMatch || left == 1) << static_cast<int>(g) << " pieces " << left;
    }
    EXPECT_FALSE(room->holds(counted));
  }
}

TEST_F(Tiny, DeferredReleasesRemoveTheirItemOnceAfterTheirGate) {
  roomkit::expectReleasesTakeTheirItemOnceAfterTheirGate(*this, {{1, "open4", "fr12", 3}, {3, "open26", "fr14", 25}});
  EXPECT_FALSE(room->freefun(2));  // the room has no freefun2
}

}  // namespace enginetest
