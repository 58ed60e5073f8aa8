// Level 10's puzzles: the tile swap's pairs and clue gate, the dial lock's answer and effect,
// and the octopus's hand-over after its view was left.
#include "fixture.h"

#include "levels/level10/puzzles/puzzles.h"

namespace level10test {

struct Puzzles : Level10 {
  levels::l10::TileSwap* tiles() { return dynamic_cast<levels::l10::TileSwap*>(at("sol1q")); }
  std::vector<int> frames() {
    return {frameOf("sol1q.s1"), frameOf("sol1q.s2"), frameOf("sol1q.s3")};
  }
};

// Pairs of taps exchange two tiles; a tile tapped twice stays; the start is 2, 1, 3.
TEST_F(Puzzles, TilesSwapInPairs) {
  struct Case {
    std::vector<int> taps;
    std::vector<int> after;
  };
  const Case cases[] = {
      {{}, {2, 1, 3}},
      {{1, 2}, {1, 2, 3}},
      {{2, 2}, {2, 1, 3}},
      {{1}, {2, 1, 3}},
      {{1, 3, 2, 3}, {3, 2, 1}},
  };
  for (const Case& c : cases) {
    go("zoom5");
    for (int t : c.taps) ASSERT_TRUE(tap("sol1q.s" + std::to_string(t)));
    EXPECT_EQ(frames(), c.after) << c.taps.size();
    go("bg1");
  }
}

// 3, 1, 2 counts only after the clue view; then the advert at once, open1 and boxx on frame 2
// 300 ms later, and the tiles answer no more.
TEST_F(Puzzles, TheSwapNeedsTheClue) {
  go("zoom5");
  ASSERT_TRUE(tap("sol1q.s1"));
  ASSERT_TRUE(tap("sol1q.s3"));
  wait(400);
  EXPECT_FALSE(room->flag("open1"));
  EXPECT_FALSE(tiles()->solved());
  go("zoom3");
  go("zoom5");
  const int ads = shell->ads;
  ASSERT_TRUE(tap("sol1q.s1"));
  ASSERT_TRUE(tap("sol1q.s3"));
  EXPECT_EQ(shell->ads, ads + 1);
  EXPECT_FALSE(room->flag("open1"));
  wait(300);
  EXPECT_TRUE(room->flag("open1"));
  EXPECT_EQ(frameOf("boxx"), 2);
  press("sol1q.s1");
  EXPECT_EQ(frames(), (std::vector<int>{3, 1, 2}));
}

// Dials at 1, 1, 1: two taps on s1 and one on s3 solve it once cl2 is set; 300 ms later open2,
// item 2 released and the room on "zoom22" with the barrel open and its button gone.
TEST_F(Puzzles, TheDialLockOpensTheBarrel) {
  give(2);
  room->flags.set("cl2");
  go("zoom23");
  wait(100);
  for (const char* d : {"sol2q.s1", "sol2q.s1", "sol2q.s3"}) ASSERT_TRUE(tap(d));
  wait(300);
  EXPECT_TRUE(room->flag("open2"));
  EXPECT_FALSE(room->holds(2));
  EXPECT_EQ(view(), "zoom22");
  EXPECT_EQ(frameOf("barrel"), 2);
  EXPECT_FALSE(shown("zss1"));
}

// The octopus hands item 6 over 1500 ms after the use and rests on frame 8 300 ms later; left
// within those 1500 ms it still hands it over, once, and shows frame 8 at the next entry.
TEST_F(Puzzles, TheOctopusHandsItemSixOverEvenAfterItsViewWasLeft) {
  for (bool leave : {false, true}) {
    renew();
    give(3);
    go("zoom9");
    use(3, "place4.hitstobj4");
    EXPECT_TRUE(room->flag("use4"));
    if (leave) {
      wait(500);
      go("bg1");
      EXPECT_FALSE(shown("hit5"));
    }
    wait(1500 - (leave ? 500 : 0));
    EXPECT_TRUE(room->holds(6)) << leave;
    EXPECT_TRUE(room->flag("th6"));
    wait(300);
    if (!leave) {
      EXPECT_EQ(frameOf("place4"), 8);
    }
    go("zoom9");
    EXPECT_EQ(frameOf("place4"), 8);
    wait(2000);
    EXPECT_EQ(held(), (std::vector<int>{6})) << leave;
  }
}

}  // namespace level10test
