// Cutting a rectangle out of a set of rectangles: the pieces left cover exactly the pixels that
// were covered and lie outside the hole, none twice and none empty.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "desktop/rect_region.h"

namespace {

constexpr int kGrid = 24;  // every case lies within 0..kGrid

// How many pieces hold each pixel of the grid.
std::vector<int> coverage(const std::vector<SDL_Rect>& pieces) {
  std::vector<int> n(kGrid * kGrid, 0);
  for (const SDL_Rect& r : pieces)
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) ++n[y * kGrid + x];
  return n;
}

bool inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

TEST(SubtractRect, LeavesExactlyWhatTheHoleDoesNotCover) {
  struct Case {
    const char* what;
    std::vector<SDL_Rect> pieces;
    SDL_Rect hole;
    std::size_t count;  // pieces left
  };
  const Case cases[] = {
      {"a hole apart", {{2, 2, 6, 6}}, {10, 10, 4, 4}, 1},
      {"a hole touching an edge only", {{2, 2, 6, 6}}, {8, 2, 4, 6}, 1},
      {"a hole inside", {{2, 2, 12, 12}}, {5, 6, 3, 2}, 4},
      {"a hole over all of it", {{4, 4, 6, 6}}, {0, 0, 20, 20}, 0},
      {"a hole over a corner", {{2, 2, 10, 10}}, {8, 8, 10, 10}, 2},
      {"a hole across the middle", {{2, 2, 10, 10}}, {0, 5, 20, 3}, 2},
      {"a hole cutting off one side", {{2, 2, 10, 10}}, {9, 0, 10, 20}, 1},
      {"a hole over parts of three pieces", {{0, 0, 8, 8}, {8, 0, 8, 8}, {0, 8, 16, 8}}, {4, 4, 8, 8}, 7},
  };
  for (const Case& c : cases) {
    std::vector<SDL_Rect> pieces = c.pieces;
    desktop::subtractRect(pieces, c.hole);
    EXPECT_EQ(pieces.size(), c.count) << c.what;
    for (const SDL_Rect& p : pieces) EXPECT_TRUE(p.w > 0 && p.h > 0) << c.what;
    std::vector<int> before = coverage(c.pieces), after = coverage(pieces);
    for (int y = 0; y < kGrid; ++y)
      for (int x = 0; x < kGrid; ++x) {
        int want = inside(c.hole, x, y) ? 0 : before[y * kGrid + x];
        ASSERT_EQ(after[y * kGrid + x], want) << c.what << " at " << x << "," << y;
      }
  }
}

}  // namespace
