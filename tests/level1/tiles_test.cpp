#include <random>

#include "fixture.h"
#include "levels/level1/puzzles/tiles.h"
#include "nature/random_number.h"

namespace level1test {

using levels::l1::Tiles;

namespace {

// The random source of the shuffled range, fixed by a seed for one test.
struct Seeded {
  explicit Seeded(unsigned seed) : gen(seed) {
    nature::randomNumber::setSource([this] { return std::uniform_real_distribution<double>(0, 1)(gen); });
  }
  ~Seeded() { nature::randomNumber::setSource({}); }
  std::mt19937 gen;
};

bool allHome(const Tiles& t) {
  for (int j = 1; j <= 16; ++j)
    if (!Tiles::freePosition(j) && t.rand[static_cast<std::size_t>(j)] != j) return false;
  return true;
}

// The swaps that bring piece j home at each compared place in turn: (place, where piece j is).
std::vector<std::pair<int, int>> solution(Tiles t) {
  std::vector<std::pair<int, int>> out;
  for (int j = 2; j <= 15; ++j) {
    if (Tiles::freePosition(j) || t.rand[static_cast<std::size_t>(j)] == j) continue;
    int i = 1;
    while (t.rand[static_cast<std::size_t>(i)] != j) ++i;
    std::swap(t.rand[static_cast<std::size_t>(i)], t.rand[static_cast<std::size_t>(j)]);
    out.push_back({j, i});
  }
  return out;
}

}  // namespace

// Over many seeds every deal is a permutation of the 16 pieces, and playing it out the box opens
// on the very swap that brings the last compared place home, never earlier, in at most 13 swaps.
TEST(Tiles, EveryDealIsSolvedOnTheSwapThatBringsTheLastPlaceHome) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    Seeded s(seed);
    Tiles t;
    t.deal(nature::randomNumber::generateRandom(1, 16));
    std::vector<int> pieces(t.rand.begin() + 1, t.rand.end());
    std::sort(pieces.begin(), pieces.end());
    for (int k = 0; k < 16; ++k) ASSERT_EQ(pieces[static_cast<std::size_t>(k)], k + 1) << seed;
    auto swaps = solution(t);
    ASSERT_LE(swaps.size(), 13u) << seed;
    if (swaps.empty()) continue;  // a solved deal: see the next test
    for (std::size_t k = 0; k < swaps.size(); ++k) {
      EXPECT_EQ(t.tap(swaps[k].first), Tiles::Tap::Selected);
      auto r = t.tap(swaps[k].second);
      EXPECT_EQ(r == Tiles::Tap::Solved, k + 1 == swaps.size()) << seed << " swap " << k;
      EXPECT_EQ(allHome(t), k + 1 == swaps.size()) << seed;
      EXPECT_EQ(t.selected, 0);
    }
  }
}

// A solved deal opens nothing until a swap; swapping two free places then opens it. After a
// success a swap that keeps every place home does not open it again; one that breaks it resets
// the counter at the first miss, so the swap that mends it solves the puzzle again.
TEST(Tiles, TheCounterCarriesOverFromCheckToCheck) {
  Tiles t;
  t.deal({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  EXPECT_EQ(t.cnts, 0);
  t.tap(1);
  EXPECT_EQ(t.tap(16), Tiles::Tap::Solved);
  EXPECT_EQ(t.cnts, 16);
  t.tap(13);
  EXPECT_EQ(t.tap(1), Tiles::Tap::Swapped);  // home still, the counter past 16
  EXPECT_EQ(t.cnts, 32);
  t.tap(2);
  EXPECT_EQ(t.tap(3), Tiles::Tap::Swapped);
  EXPECT_EQ(t.cnts, 13);  // places 4 to 16 counted after the miss at 3
  t.tap(2);
  EXPECT_EQ(t.tap(3), Tiles::Tap::Solved);  // home again: from 13 the count passes 16 at place 3
  EXPECT_EQ(t.cnts, 29);
}

TEST(Tiles, ATileTappedTwiceIsOnlyDeselected) {
  Tiles t;
  t.deal({3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  EXPECT_EQ(t.tap(5), Tiles::Tap::Selected);
  EXPECT_EQ(t.tap(5), Tiles::Tap::Deselected);
  EXPECT_EQ(t.rand[5], 5);
  EXPECT_EQ(t.tap(3), Tiles::Tap::Selected);
  EXPECT_EQ(t.cnts, 0);
}

// In the room: each entry to "page9" deals afresh; solving it through its tiles shows the box's
// frame 3, sets a14, requests one interstitial and offers item 19. The room view's copy holds a
// puzzle of its own that opens only the copy.
TEST_F(Level1, SolvingTheBoxesPuzzleOpensTheBox) {
  for (unsigned seed : {3u, 11u, 29u}) {
    SCOPED_TRACE(seed);
    Seeded s(seed);
    renew();
    const int ads = shell->ads;
    for (const std::string view : {"bg1", "page9"}) {
      show(view);
      auto* puzzle = room->findAs<levels::l1::TilePuzzle>("puzbox_mc.tiles");
      ASSERT_NE(puzzle, nullptr);
      for (int j = 1; j <= 16; ++j)
        EXPECT_EQ(frameOf("puzbox_mc.tiles.p" + std::to_string(j)), puzzle->tiles().rand[static_cast<std::size_t>(j)]);
      auto swaps = solution(puzzle->tiles());
      if (swaps.empty()) swaps.push_back({1, 16});
      for (auto [a, b] : swaps) {
        const std::string first = "puzbox_mc.tiles.p" + std::to_string(a);
        press(first);
        EXPECT_TRUE(roomkit::glows(at(first)));
        EXPECT_EQ(frameOf("puzbox_mc"), 1);
        press("puzbox_mc.tiles.p" + std::to_string(b));
      }
      EXPECT_EQ(frameOf("puzbox_mc"), 3);
      EXPECT_EQ(room->flag("a14"), view == "page9");
      EXPECT_EQ(shell->ads - ads, view == "page9" ? 1 : 0);  // the copy's solve asks for none
    }
    show("page9");
    EXPECT_EQ(frameOf("puzbox_mc"), 3);
    EXPECT_TRUE(shown("puzbox_mc.object19"));
  }
}

// Leaving "page9" with the box closed and coming back deals again.
TEST_F(Level1, EachEntryDealsAfresh) {
  Seeded s(5);
  std::vector<std::array<int, 17>> deals;
  for (int k = 0; k < 4; ++k) {
    show("page9");
    deals.push_back(room->findAs<levels::l1::TilePuzzle>("puzbox_mc.tiles")->tiles().rand);
    show("bg1");
  }
  EXPECT_TRUE(deals[0] != deals[1] || deals[1] != deals[2] || deals[2] != deals[3]);
}

}  // namespace level1test
