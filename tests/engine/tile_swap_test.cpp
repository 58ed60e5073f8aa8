#include "fixture.h"

#include "engine/toolkit/classes.h"
#include "engine/toolkit/tile_swap.h"

namespace enginetest {

// The lock of "zoom6" as a tile swap: its tiles g1..g3 start at 2, 1, 3 and are solved at
// 3, 1, 2 once the flag open3 and a second gate (the flag x2, as a room's own test) hold.
struct Tiles : Tiny {
  Tiles() {
    engine::TileSpec spec{.prefix = "g",
                          .answer = {3, 1, 2},
                          .start = {2, 1, 3},
                          .gate = "open3",
                          .holds = [](const engine::RoomBase& r) { return r.flag("x2"); }};
    const engine::Effects solved{engine::set("open9")};
    engine::registerRows(rt.classes(), "tiny", {{"lock", engine::make<engine::TileSwap>(spec, solved)}});
    renew();
  }
  engine::TileSwap* puzzle() { return dynamic_cast<engine::TileSwap*>(at("lock")); }
  std::vector<int> tiles() {
    std::vector<int> v;
    for (int k = 1; k <= 3; ++k) v.push_back(frameOf("lock.g" + std::to_string(k)));
    return v;
  }
  void swap(int a, int b) {
    press("lock.g" + std::to_string(a));
    press("lock.g" + std::to_string(b));
  }
};

// The answer counts only with both gates; then the advert at once, the effect 300 ms later, and
// the tiles answer no more.
TEST_F(Tiles, TheAnswerSolvesOnlyWithBothGatesAndThenTheTilesAnswerNoMore) {
  struct Case {
    bool flag, holds, solved;
  } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (auto& c : cases) {
    renew();
    room->setFlag("open3", c.flag);
    room->setFlag("x2", c.holds);
    go("zoom6");
    ASSERT_NE(puzzle(), nullptr);
    EXPECT_EQ(tiles(), (std::vector<int>{2, 1, 3}));
    const int ads = shell->ads;
    swap(1, 3);
    EXPECT_EQ(tiles(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(puzzle()->solved(), c.solved) << c.flag << c.holds;
    EXPECT_EQ(shell->ads, ads + (c.solved ? 1 : 0)) << c.flag << c.holds;
    EXPECT_FALSE(room->flag("open9"));
    wait(300);
    EXPECT_EQ(room->flag("open9"), c.solved) << c.flag << c.holds;
    swap(1, 2);
    EXPECT_EQ(tiles(), c.solved ? (std::vector<int>{3, 1, 2}) : (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(at("lock.g1")->buttonMode, !c.solved);
  }
}

// A deal drawn afresh at each creation replaces the start rows; genarr keeps it.
TEST_F(Tiles, ADealIsDrawnAtEachCreation) {
  int deals = 0;
  engine::TileSpec spec{.prefix = "g", .answer = {1, 2, 3}, .start = {3, 3, 3}, .deal = [&deals] {
                          ++deals;
                          return deals % 2 ? std::vector<int>{3, 2, 1} : std::vector<int>{2, 3, 1};
                        }};
  engine::registerRows(rt.classes(), "tiny",
                       {{"lock", engine::make<engine::TileSwap>(spec, engine::Effects{})}});
  renew();
  go("zoom6");
  EXPECT_EQ(tiles(), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(puzzle()->genarr(), (std::vector<int>{3, 2, 1}));
  go("zoom5");
  go("zoom6");
  EXPECT_EQ(tiles(), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(deals, 2);
}

}  // namespace enginetest
