// The tile swap shared by the rooms' tile puzzles: tiles prefix1..prefixN, each a clip whose
// frame is the picture it shows. A first tap chooses a tile (nothing changes on screen); the
// second exchanges the pictures of the chosen tile and the tapped one, so the same tile twice
// changes nothing. After every tap, the first of a pair too, once every tile shows its answer
// and the gate holds, the puzzle stops answering, requests an interstitial and, 300 ms later,
// runs its effect on its room. A puzzle is a TileSpec and an effect; it keeps nothing, so each
// entry of its view starts it afresh.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/toolkit/effects.h"
#include "engine/toolkit/object_clip.h"

namespace engine {

struct TileSpec {
  std::string prefix = "s";  // the tiles are prefix + 1 .. prefix + N
  std::vector<int> answer;   // the frame each tile must show, in tile order; its size is N
  std::vector<int> start;    // each tile's frame at creation, in tile order
  // A start order drawn afresh at each creation, in place of `start` (empty: none).
  std::function<std::vector<int>()> deal;
  std::string gate;          // the room's flag that must hold at the tap ("" none)
  // A gate no flag can say (an icon's state), tested with `gate` at the tap (empty: none).
  std::function<bool(const RoomBase&)> holds;
  stage::Ms effectDelay = 300;
};

class TileSwap : public ObjectClip {
 public:
  TileSwap(TileSpec spec, Effects effect) : spec_(std::move(spec)), effect_(std::move(effect)) {}
  const TileSpec& spec() const { return spec_; }
  // The start order the tiles were sent to at creation (genarr).
  const std::vector<int>& genarr() const { return genarr_; }

  // Deals the start order and arms every tile (hand cursor, tap listener).
  void startfun();
  // A tap on tile t: chooses it or completes the pair, then tests the answer.
  void click_fun(int t);

  stage::Clip* tile(int t) const;
  int tileCount() const { return static_cast<int>(spec_.answer.size()); }
  bool atAnswer() const;
  bool solved() const { return solved_; }

 protected:
  // The start comes at once, with no delay.
  void frames() override { startfun(); }

 private:
  TileSpec spec_;
  Effects effect_;
  std::vector<int> genarr_;
  bool count_ = false;  // a tile is chosen
  int st_ = 0;          // the chosen tile
  int cf1_ = 0;         // the frame it showed
  bool solved_ = false;
  std::string tileName(int t) const { return spec_.prefix + std::to_string(t); }
};

}  // namespace engine
