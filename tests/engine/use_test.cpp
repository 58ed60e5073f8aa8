#include "fixture.h"

namespace enginetest {

using engine::ItemPart;
using engine::Room;
using engine::Use;
using engine::UseRule;

// Level 3's room with a table of rules of every kind.
struct Rules : Level3 {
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
    engine::RoomConfig cfg = levels::level3Config();
    cfg.rules = {row({1}, 1)};
    for (int spot = 4; spot <= 9; ++spot) {
      UseRule r = row({5}, spot, ItemPart::Partial);
      r.partial = "dr" + std::to_string(spot - 3);
      r.family = {"dr1", "dr2", "dr3", "dr4", "dr5", "dr6"};
      cfg.rules.push_back(r);
    }
    UseRule count = row({12}, 12, ItemPart::Count);
    count.when = [](Room& room, const Use&) { return room.gvarr; };
    cfg.rules.push_back(count);
    cfg.rules.push_back(row({36}, 24, ItemPart::Keep));
    cfg.rules.push_back(row({19, 20}, 13));
    UseRule gated = row({23}, 14);
    gated.gate = "open1";
    cfg.rules.push_back(gated);
    UseRule onView = row({37}, 29);
    onView.view = "zoom5";
    cfg.rules.push_back(onView);
    // Two rows on one spot: both run, the second seeing what the first left.
    cfg.rules.push_back(row({2}, 2, ItemPart::Keep));
    UseRule second = row({2}, 2);
    second.when = [](Room& room, const Use&) { return room.flag("use2"); };
    cfg.rules.push_back(second);
    room = makeRoom(cfg);
  }
};

TEST_F(Rules, ATapOnASpotWithNothingSelectedChangesNothing) {
  takeAll({1, 2});
  send<&Room::hitobject>(named("hitstobj1"));
  EXPECT_EQ(held(), (std::vector<int>{1, 2}));
  EXPECT_FALSE(room->flag("use1"));
  EXPECT_TRUE(log.empty());
  // With a panel open the hidden item's slot keeps its glow; a spot tapped then leaves it.
  take(35);
  select(35);
  ASSERT_TRUE(room->panelvar1);
  send<&Room::hitobject>(named("hitstobj1"));
  EXPECT_TRUE(glows(slot(3)));
  EXPECT_TRUE(glows(icon(35)));
}

TEST_F(Rules, AnyAttemptDropsTheSelectionAndOnlyAMatchChangesTheRoom) {
  struct Case {
    int item, spot;
    bool matches;
  } cases[] = {{2, 1, false}, {1, 1, true},  {23, 14, false}, {37, 29, false},
               {1, 30, false}, {20, 13, true}, {19, 13, true}};
  for (auto& c : cases) {
    room = makeRoom(room->config());
    takeAll({1, 2, 19, 20, 23, 37});
    use(c.item, c.spot);
    std::string what = std::to_string(c.item) + "@" + std::to_string(c.spot);
    EXPECT_EQ(room->dummy(), nullptr) << what;
    EXPECT_FALSE(glows(icon(c.item)) || glows(slot(1))) << what;
    EXPECT_EQ(room->flags.get("use", c.spot), c.matches) << what;
    EXPECT_EQ(room->holds(c.item), !c.matches) << what;
    EXPECT_EQ(room->fix, c.matches) << what;
  }
}

TEST_F(Rules, GateAndViewConditionsOpenTheirRows) {
  takeAll({23, 37});
  room->setFlag("open1");
  use(23, 14);
  room->showView("zoom5");
  use(37, 29);
  EXPECT_EQ(log, (std::vector<std::string>{"23@14!", "37@29!"}));
  EXPECT_TRUE(held().empty());
}

TEST_F(Rules, EveryMatchingRowRunsInTableOrder) {
  takeAll({2, 3});
  use(2, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"2@2", "2@2!"}));
  EXPECT_EQ(held(), std::vector<int>{3});
}

TEST_F(Rules, APartialUseKeepsTheItemUntilItsLastUse) {
  for (auto order : {std::vector<int>{4, 5, 6, 7, 8, 9}, std::vector<int>{9, 7, 5, 4, 8, 6}}) {
    room = makeRoom(room->config());
    takeAll({5, 1});
    for (std::size_t i = 0; i < order.size(); ++i) {
      use(5, order[i]);
      EXPECT_EQ(icon(5)->visible(), i < 5) << i;
      EXPECT_EQ(held(), (i < 5 ? std::vector<int>{5, 1} : std::vector<int>{1})) << i;
    }
  }
}

TEST_F(Rules, TheCountedItemIsSpentOnePieceAtATime) {
  for (int piece = 12; piece <= 16; ++piece) send<&Room::addfun1>(named("thing" + std::to_string(piece)));
  use(12, 12);  // five pieces: only deselected
  EXPECT_EQ(room->gcout, 5);
  EXPECT_FALSE(room->flag("use12"));
  send<&Room::addfun1>(named("thing17"));
  auto* txt = room->findAs<stage::TextField>("storagedevice.stobj12.txt1");
  for (int n = 5; n >= 0; --n) {
    use(12, 12);
    EXPECT_EQ(txt->text(), std::to_string(n));
    EXPECT_EQ(held().empty(), n == 0);
  }
  EXPECT_FALSE(icon(12)->visible());
}

TEST_F(Rules, AKeptItemStaysAfterItsUse) {
  takeAll({36, 1});
  use(36, 24);
  EXPECT_EQ(held(), (std::vector<int>{36, 1}));
  EXPECT_TRUE(room->flag("use24"));
  EXPECT_TRUE(icon(36)->visible());
}

TEST_F(Level3, DeferredReleasesRemoveTheirItemOnceAfterTheirGate) {
  struct Case {
    void (levels::level3::*release)();
    const char* gate;
    const char* latch;
    int item;
  } cases[] = {{&levels::level3::freefun1, "open4", "fr12", 3},
               {&levels::level3::freefun3, "open26", "fr14", 25},
               {&levels::level3::freefun6, "open35", "fr15", 36},
               {&levels::level3::freefun7, "open40", "fr16", 31}};
  for (auto& c : cases) {
    room = makeRoom();
    takeAll({c.item, 1});
    (l3().*c.release)();
    EXPECT_EQ(held(), (std::vector<int>{c.item, 1})) << c.item;
    room->setFlag(c.gate);
    (l3().*c.release)();
    EXPECT_EQ(held(), std::vector<int>{1}) << c.item;
    EXPECT_TRUE(room->flag(c.latch));
    take(2);
    (l3().*c.release)();
    EXPECT_EQ(held(), (std::vector<int>{1, 2})) << c.item;
  }
  EXPECT_FALSE(room->freefun(2));  // level 3 has no freefun2
}

}  // namespace enginetest
