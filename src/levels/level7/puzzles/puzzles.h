// Level 7's puzzles: the three-dial lock of "zoom19" (class soll1) and the timed symbol board on
// frame 2 of the sockets clip (class soll2).
#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "engine/toolkit/dial_lock.h"

namespace levels::l7 {

// Counts only once item 6 has pulled the hook.
extern const engine::DialSpec kChestLock;

class ChestLock : public engine::DialLock {
 public:
  ChestLock();
};

// A 5 by 5 board of tiles puz.s1 to puz.s25 (frames 1 to 5 symbols, 6 blank) with an indicator
// cell puz.cN for each tile. Row R (tiles 5R - 4 to 5R) has a repeating 1000 ms timer whose id
// the room keeps in sidfR; each tick shows one random symbol in one random cell of its row.
// Selecting a tile and then tapping a tile whose cell shows the selected tile's symbol swaps and
// locks both and stops the tapped tile's row. Five matches: an advert, and 300 ms later open5
// and the sockets clip on frame 3.
class SymbolBoard : public engine::ObjectClip {
 public:
  static constexpr int kRows = 5, kTiles = 25, kBlank = 6;
  static constexpr stage::Ms kTick = 1000;
  static constexpr stage::Ms kSuccessDelay = 300;  // the fifth match to open5

  // The start: tiles to the start layout, tiles wired, the five row timers started. A board no
  // longer on screen starts nothing.
  void startfun();
  void click_fun(int n);
  // The tick of row r (1 to 5).
  void puzFunc(int r);
  void fillnull();

  stage::Clip* tile(int n) const;
  stage::Clip* cell(int n) const;
  static int rowOf(int n) { return (n - 1) / 5 + 1; }

  bool count = false;  // a tile is selected
  int st = 0;          // the selected tile
  int cf1 = 0;         // its frame when selected
  int cf = 0;          // the frame of the tile tapped last
  int cont = 0;        // matches made

  std::optional<stage::Value> field(std::string_view name) const override;

 private:
  void frames() override;
};

}  // namespace levels::l7
