/*
 * Each start lays out the tiles, wires their taps and starts one timer per row, which keeps
 * changing that row's cells. Taps come in pairs: the first selects a tile, the second compares
 * that tile with the cell at the tapped place. The timer ids sit in the room, so a match here and
 * the room's back step can both cancel them.
 */
#include "levels/level7/puzzles/puzzles.h"

#include <memory>
#include <string>

#include "engine/toolkit/room.h"
#include "levels/level7/room.h"
#include "nature/random_number.h"
#include "stage/runtime.h"

namespace levels::l7 {

namespace {

// Row by row, the tile that holds a symbol at the start and that symbol; the others are blank.
constexpr std::array<std::pair<int, int>, SymbolBoard::kRows> kStartSymbols{
    {{3, 1}, {10, 2}, {12, 3}, {19, 4}, {21, 5}}};

// A missing clip reads as 0, below the first frame.
int frameNo(const stage::Clip* c) { return c ? c->currentFrame() : 0; }
void show(stage::Clip* c, int f) {
  if (c) c->gotoAndStop(f);
}

}  // namespace

void SymbolBoard::frames() {
  startAfter(0, [](engine::RoomClip& c) { static_cast<SymbolBoard&>(c).startfun(); });
}

stage::Clip* SymbolBoard::tile(int n) const { return engine::clipAt(this, "puz.s" + std::to_string(n)); }
stage::Clip* SymbolBoard::cell(int n) const { return engine::clipAt(this, "puz.c" + std::to_string(n)); }

void SymbolBoard::startfun() {
  auto* room = roomAs<level7>();
  if (!room || !inRoom()) return;
  for (int r = 1; r <= kRows; ++r)
    for (int n = 5 * r - 4; n <= 5 * r; ++n) {
      const auto& [symbolTile, symbol] = kStartSymbols[static_cast<std::size_t>(r - 1)];
      show(tile(n), n == symbolTile ? symbol : kBlank);
    }
  for (int n = 1; n <= kTiles; ++n) onTap("puz.s" + std::to_string(n), [this, n] { click_fun(n); });
  // Held weakly, so a running timer does not keep a discarded board alive.
  std::weak_ptr<stage::DisplayObject> self = weak_from_this();
  for (int r = 1; r <= kRows; ++r) {
    // The id exists only once every() returns, after the callback is built; the shared cell lets
    // the callback read it later.
    auto id = std::make_shared<stage::TimerId>(0);
    *id = stage::rt().sched().every(kTick, [self, r, id] {
      auto alive = std::static_pointer_cast<SymbolBoard>(self.lock());
      // A discarded board, or one its view has left, stops its own timers.
      if (!alive || !alive->inRoom()) {
        stage::rt().sched().cancel(*id);
        return;
      }
      alive->puzFunc(r);
    });
    room->sidf[static_cast<std::size_t>(r - 1)] = *id;
  }
}

void SymbolBoard::puzFunc(int r) {
  // Row 3 covers 11 to 15.
  const int a = 5 * r - 4, b = 5 * r;
  const auto p = nature::randomNumber::generateRandom(a, b);
  const auto q = nature::randomNumber::generateRandom(1, 5);
  // Clearing the whole row first keeps the last tick's symbol from lingering beside the new one.
  for (int n = a; n <= b; ++n) show(cell(n), 1);
  show(cell(p[0]), q[2]);
}

std::optional<stage::Value> SymbolBoard::field(std::string_view name) const {
  if (name == "cont") return std::optional<stage::Value>(static_cast<double>(cont));
  if (name == "st") return std::optional<stage::Value>(static_cast<double>(st));
  if (name == "count") return std::optional<stage::Value>(count);
  return ObjectClip::field(name);
}

void SymbolBoard::fillnull() {
  for (int n = 1; n <= kTiles; ++n)
    if (auto* t = tile(n)) t->filters.clear();
}

void SymbolBoard::click_fun(int n) {
  auto* t = tile(n);
  if (!t) return;
  cf = t->currentFrame();
  t->filters = {engine::Room::glow};
  if (!count) {
    st = n;
    cf1 = cf;
    count = true;
    // As the board has it: the test reads the cell, which the ticks never send to frame 6.
    if (frameNo(cell(n)) == kBlank) {
      count = false;
      fillnull();
    }
  } else {
    // The selection ends before the test, so a miss also needs a fresh first tap.
    count = false;
    fillnull();
    // With tile 10 (symbol 2) selected, tapping blank tile 7 while its cell shows 2 leaves 10 on
    // frame 6 and 7 on frame 2, and cancels sidf[1].
    if (frameNo(tile(st)) == frameNo(cell(n))) {
      ++cont;
      show(tile(st), cf);
      show(tile(n), cf1);
      dropTap("puz.s" + std::to_string(st));
      dropTap("puz.s" + std::to_string(n));
      const int r = rowOf(n);
      if (auto* room = roomAs<level7>()) stage::rt().sched().cancel(room->sidf[static_cast<std::size_t>(r - 1)]);
      if (frameNo(tile(st)) == 1)
        for (int c = 5 * r - 4; c <= 5 * r; ++c) show(cell(c), 1);
    }
  }
  if (cont == 5) {
    ad();
    // The flag makes later entries of the sockets clip pass from frame 2 to 3.
    later(kSuccessDelay, [](engine::RoomBase& room) {
      room.setFlag("open5");
      engine::sendTo(&room, "place7", 3);
    });
  }
}

}  // namespace levels::l7
