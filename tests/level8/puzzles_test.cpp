// The dial lock of "zoom6", the tile swap of "zoom8" and the path of "zoom15".
#include <algorithm>
#include <random>
#include <set>

#include "fixture.h"
#include "levels/level8/puzzles/puzzles.h"
#include "nature/random_number.h"

namespace level8test {

struct Level8Puzzles : Level8 {
  ~Level8Puzzles() override { nature::randomNumber::setSource({}); }
  // Item n inspected in its panel (its icon's state child to frame 2), the panel closed again.
  void inspect(int n) {
    const std::string k = std::to_string(n);
    give(n);
    select(n);
    wait(600);
    click("panel" + k + ".content.zss1");
    click("panel" + k + ".close" + k);
    wait(600);
  }
  int obj(int n) {
    const std::string k = std::to_string(n);
    return frameOf("storagedevice.stobj" + k + ".obj" + k);
  }
  std::vector<int> tiles() {
    std::vector<int> v;
    for (int i = 1; i <= 9; ++i) v.push_back(frameOf("tiles.s" + std::to_string(i)));
    return v;
  }
};

TEST_F(Level8Puzzles, TheLockCountsOnlyOnceZoom3WasSeenAndOpensThePhoto) {
  go("zoom6");
  wait(100);
  for (auto [dial, taps] : {std::pair{"lock.s1", 2}, {"lock.s2", 1}})
    for (int t = 0; t < taps; ++t) press(dial);
  EXPECT_EQ(shell->ads, 0);  // 3, 2, 1 without the gate
  go("zoom3");
  go("zoom6");
  wait(100);
  for (int t = 0; t < 2; ++t) press("lock.s1");
  press("lock.s2");
  EXPECT_EQ(shell->ads, 1);
  EXPECT_FALSE(room->flag("open4"));
  wait(300);
  EXPECT_TRUE(room->flag("open4"));
  EXPECT_EQ(view(), "zoom5");
  EXPECT_EQ(frameOf("photo"), 2);
  EXPECT_FALSE(shown("zss1"));
}

// Over many seeds: the deal is every picture once on tiles s1..s9, in the order genarr gives;
// sorting it by swaps solves it on the last swap only; the solve requests an interstitial at
// once and 300 ms later releases item 7 and opens the holder on "zoom7".
TEST_F(Level8Puzzles, EveryDealSortsBySwapsAndReleasesItem7) {
  std::set<std::vector<int>> deals;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    renew();
    std::mt19937 gen(seed);
    nature::randomNumber::setSource([&gen] { return std::generate_canonical<double, 32>(gen); });
    inspect(7);
    go("zoom8");
    const int ads = shell->ads;  // the stand-in shell outlives the rooms
    auto* puzzle = dynamic_cast<levels::l8::TileSwap*>(at("tiles"));
    ASSERT_NE(puzzle, nullptr);
    const auto deal = tiles();
    EXPECT_EQ(deal, puzzle->genarr()) << seed;
    auto sorted = deal;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << seed;
    deals.insert(deal);
    // Selection sort: for each place i, the tile showing picture i swapped into it.
    for (int i = 1; i <= 9; ++i) {
      auto now = tiles();
      int j = static_cast<int>(std::find(now.begin(), now.end(), i) - now.begin()) + 1;
      if (j == i) continue;
      EXPECT_EQ(shell->ads, ads) << seed;
      press("tiles.s" + std::to_string(i));
      press("tiles.s" + std::to_string(j));
    }
    EXPECT_EQ(tiles(), sorted) << seed;
    if (deal == sorted) press("tiles.s1");  // dealt in order: the first tap solves it
    EXPECT_EQ(shell->ads, ads + 1) << seed;
    EXPECT_TRUE(room->holds(7)) << seed;
    wait(300);
    EXPECT_TRUE(room->flag("open5")) << seed;
    EXPECT_FALSE(room->holds(7)) << seed;
    EXPECT_EQ(view(), "zoom7") << seed;
    EXPECT_EQ(frameOf("holder"), 2) << seed;
  }
  EXPECT_GT(deals.size(), 30u);
}

TEST_F(Level8Puzzles, TilesInOrderSolveOnlyAfterItem7IsInspectedThenTapsChangeNothing) {
  give(7);
  go("zoom8");
  for (int i = 1; i <= 9; ++i) clip("tiles.s" + std::to_string(i))->gotoAndStop(i);
  press("tiles.s1");
  press("tiles.s1");  // the same tile twice: nothing changes
  EXPECT_EQ(tiles(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(shell->ads, 0);
  // Inspected on "zoom8" itself: a single first tap of a pair now solves it.
  select(7);
  wait(600);
  click("panel7.content.zss1");
  EXPECT_EQ(obj(7), 2);
  click("panel7.close7");
  wait(600);
  press("tiles.s5");
  EXPECT_EQ(shell->ads, 1);
  press("tiles.s1");
  press("tiles.s2");
  EXPECT_EQ(tiles(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(shell->ads, 1);
}

TEST_F(Level8Puzzles, AReentryDealsAfreshAndALeftSolveDoesNothing) {
  nature::randomNumber::setSource([] { return 0.999; });  // each draw the pool's last entry
  inspect(7);
  go("zoom8");
  const std::vector<int> reversed{9, 8, 7, 6, 5, 4, 3, 2, 1};
  EXPECT_EQ(tiles(), reversed);
  for (int i = 1; i <= 9; ++i) clip("tiles.s" + std::to_string(i))->gotoAndStop(i);
  press("tiles.s3");
  EXPECT_EQ(shell->ads, 1);
  go("zoom7");  // left within the 300 ms
  wait(400);
  EXPECT_FALSE(room->flag("open5"));
  EXPECT_TRUE(room->holds(7));
  EXPECT_EQ(view(), "zoom7");
  go("zoom8");
  EXPECT_EQ(tiles(), reversed);
  EXPECT_FALSE(static_cast<levels::l8::TileSwap*>(at("tiles"))->solved());
}

// Item 7 released while its panel was opened in the 300 ms after the solve: closing the panel
// does not show the icon of an item no longer held.
TEST_F(Level8Puzzles, ThePanelOpenedBeforeTheReleaseLeavesNoGhostIcon) {
  inspect(7);
  give(3);
  go("zoom8");
  for (int i = 1; i <= 9; ++i) clip("tiles.s" + std::to_string(i))->gotoAndStop(i);
  press("tiles.s1");
  select(7);
  wait(600);
  EXPECT_FALSE(room->holds(7));
  click("panel7.close7");
  wait(600);
  EXPECT_FALSE(icon(7)->visible());
  EXPECT_EQ(held(), std::vector<int>{3});
  EXPECT_TRUE(icon(3)->visible());
}

TEST_F(Level8Puzzles, ThePathLightsCellsInOrderAndAnyOtherTapPutsThemOut) {
  struct Case {
    bool inspected;
    std::vector<int> taps;
    int next;  // the cell the path waits for; cells 1 to next - 1 stay lit
  } cases[] = {
      {false, {1}, 1},          {false, {1, 2, 3}, 1},    {true, {1, 2, 3, 4, 5}, 6},
      {true, {1, 1}, 1},        {true, {1, 2, 22}, 1},    {true, {23}, 1},
      {true, {25}, 1},          {true, {1, 2, 4}, 1},     {true, {2}, 1},
  };
  for (auto& c : cases) {
    renew();
    if (c.inspected) inspect(6);
    go("zoom15");
    const int ads = shell->ads;
    for (int t : c.taps) press("path.s" + std::to_string(t));
    auto* path = dynamic_cast<levels::l8::PathPuzzle*>(at("path"));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->next(), c.next) << c.taps.size();
    for (int k = 1; k <= 25; ++k)
      EXPECT_EQ(frameOf("path.s" + std::to_string(k)), k < c.next ? 2 : 1) << k;
    EXPECT_EQ(shell->ads, ads);
  }
}

TEST_F(Level8Puzzles, TheTwentyFirstCellSolvesThePathAndReleasesItem6) {
  inspect(6);
  go("zoom15");
  for (int k = 1; k <= 20; ++k) press("path.s" + std::to_string(k));
  EXPECT_EQ(shell->ads, 0);
  press("path.s21");
  EXPECT_EQ(shell->ads, 1);
  press("path.s22");  // after the solve taps change nothing
  EXPECT_EQ(frameOf("path.s22"), 1);
  EXPECT_EQ(frameOf("path.s21"), 2);
  wait(300);
  EXPECT_TRUE(room->flag("open6"));
  EXPECT_FALSE(room->holds(6));
  EXPECT_EQ(view(), "zoom14");
  EXPECT_EQ(frameOf("box"), 2);
  EXPECT_FALSE(shown("zss1"));
}

}  // namespace level8test
