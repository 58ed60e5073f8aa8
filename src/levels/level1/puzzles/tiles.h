// The tile puzzle in the puzzle box: 16 tiles p1..p16 at fixed positions, dealt from a shuffled
// range and swapped two at a time; a check after every swap counts positions home and opens the
// box on the count of 16. The free positions 1, 13 and 16 always count.
#pragma once
#include <array>
#include <vector>

#include "levels/level1/clips/clip.h"

namespace levels::l1 {

// The puzzle's state and rules, apart from the tiles that show it.
struct Tiles {
  static constexpr int kTiles = 16;
  static bool freePosition(int j) { return j == 1 || j == 13 || j == 16; }

  std::array<int, kTiles + 1> rand{};  // rand[J]: the piece the tile at position J shows
  int cnts = 0;                        // the match counter, carried from check to check
  int selected = 0;                    // the selected tile's position, 0 for none

  enum class Tap { Selected, Deselected, Swapped, Solved };
  // A deal: `order` holds the pieces for positions 1 to 16.
  void deal(const std::vector<int>& order);
  // A tap on the tile at position j; a swap runs the check. `other` is the selected tile's
  // position before the tap (the tile swapped with, or the one deselected).
  Tap tap(int j, int* other = nullptr);
  // The check after a swap: true when the counter reaches 16 in it.
  bool check();
};

class TilePuzzle : public Clip {
 public:
  // The live puzzle on "page9" asks for an advert when solved; the room view's copy does not.
  explicit TilePuzzle(bool live) : live_(live) {}
  const Tiles& tiles() const { return tiles_; }

 protected:
  void frames() override;

 private:
  bool live_;
  Tiles tiles_;
  void tapped(int j);
  void show(int j);
};

}  // namespace levels::l1
