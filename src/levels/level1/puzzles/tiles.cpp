/*
 * Keeps the pieces in an array and lets pairs of taps swap two of them, while TilePuzzle mirrors
 * that array on screen. A tap runs through tapped() to Tiles::tap(), whose result decides whether
 * a glow is set, a glow is cleared or two tiles are redrawn. The deal must come before the first
 * show(), because the frame a tile goes to is the number of the piece held for its position.
 */
#include "levels/level1/puzzles/tiles.h"

#include "nature/random_number.h"

namespace levels::l1 {

namespace {
// The selection mark.
const stage::Glow kGlow2{0xFFFFFF, 1, 10, 10, 3, 3, false, false};
std::string tile(int j) { return "p" + std::to_string(j); }
}  // namespace

// With an order that starts 5, 2, position 1 holds piece 5 and position 2 piece 2. Index 0 stays
// unused, and positions past the end of a short order keep 0.
void Tiles::deal(const std::vector<int>& order) {
  selected = 0;
  cnts = 0;
  rand.fill(0);
  for (int j = 1; j <= kTiles && j <= static_cast<int>(order.size()); ++j)
    rand[static_cast<std::size_t>(j)] = order[static_cast<std::size_t>(j - 1)];
}

Tiles::Tap Tiles::tap(int j, int* other) {
  if (j < 1 || j > kTiles) return Tap::Deselected;
  const int i = selected;
  if (other) *other = i;
  if (i == 0) {
    selected = j;
    return Tap::Selected;
  }
  // The second tap ends the selection whatever follows: after 3, a tap on 7 reports 3 in `other`
  // and swaps rand[3] with rand[7].
  selected = 0;
  auto& a = rand[static_cast<std::size_t>(i)];
  auto& b = rand[static_cast<std::size_t>(j)];
  if (a == b) return Tap::Deselected;  // the selected tile tapped again
  std::swap(a, b);
  return check() ? Tap::Solved : Tap::Swapped;
}

bool Tiles::check() {
  bool solved = false;
  for (int j = 1; j <= kTiles; ++j) {
    if (freePosition(j) || rand[static_cast<std::size_t>(j)] == j) {
      if (++cnts == kTiles) solved = true;
    } else {
      cnts = 0;
    }
  }
  return solved;
}

void TilePuzzle::frames() {
  frame(1, [this] {
    tiles_.deal(nature::randomNumber::generateRandom(1, Tiles::kTiles));
    for (int j = 1; j <= Tiles::kTiles; ++j) {
      show(j);
      if (auto* t = find(tile(j))) {
        t->tabEnabled = false;
        t->filters.clear();
      }
      onTap(tile(j), [this, j] { tapped(j); });
    }
  });
}

void TilePuzzle::show(int j) {
  if (auto* t = dynamic_cast<stage::Clip*>(find(tile(j))))
    t->gotoAndStop(tiles_.rand[static_cast<std::size_t>(j)]);
}

void TilePuzzle::tapped(int j) {
  int other = 0;
  const Tiles::Tap r = tiles_.tap(j, &other);
  if (r == Tiles::Tap::Selected) {
    if (auto* t = find(tile(j))) t->filters = {kGlow2};
    return;
  }
  if (auto* t = find(tile(other))) t->filters.clear();
  if (r == Tiles::Tap::Deselected) return;
  show(j);
  show(other);
  if (r != Tiles::Tap::Solved) return;
  // The box as seen on this view: the live box on "page9", the room view's copy on "bg1".
  if (auto* r1 = live()) {
    engine::sendTo(r1, "puzbox_mc", 3);
    if (live_) r1->requestAd();
  }
}

}  // namespace levels::l1
