// The rules of level 2's three locks, apart from the clips that show them: the swap puzzle's
// pairs of taps, the three dials' code and the steering wheel's press sequence.
#pragma once
#include <array>

namespace levels::l2 {

// Three pieces whose pictures swap two taps at a time; solved at 2, 1, 3. The check follows
// every tap, also the first of a pair, and counts only once the clue is complete (`gate`).
struct Swap {
  static constexpr std::array<int, 4> target{0, 2, 1, 3};  // per piece, from index 1
  static constexpr std::array<int, 4> start{0, 1, 3, 2};
  std::array<int, 4> frames = start;
  int puzzcount = 1;       // 1: the next tap starts a pair; 2: it ends one
  int temp1 = 0, temp2 = 0;  // the first tap's piece and its frame

  bool solved() const { return frames == target; }
  // A tap on piece n (1 to 3); true when the check passes.
  bool tap(int n, bool gate) {
    if (n < 1 || n > 3) return false;
    const int f = frames[static_cast<std::size_t>(n)];
    if (puzzcount == 1) {
      temp1 = n;
      temp2 = f;
      puzzcount = 2;
    } else {
      frames[static_cast<std::size_t>(n)] = temp2;
      frames[static_cast<std::size_t>(temp1)] = f;
      puzzcount = 1;
    }
    return gate && solved();
  }
};

// Three dials of four frames each; a tap turns one on (4 wraps to 1). Solved on the tap after
// which they show 2, 1, 3 while the last clue has been seen.
struct Dials {
  static constexpr std::array<int, 4> all2{0, 2, 1, 3};
  std::array<int, 4> frames{0, 1, 1, 1};
  bool tap(int k, bool clueSeen) {
    if (k < 1 || k > 3) return false;
    auto& f = frames[static_cast<std::size_t>(k)];
    f = f == 4 ? 1 : f + 1;
    return clueSeen && frames == all2;
  }
};

// The steering wheel's sequence right, left, right, left. `wheelcount` is the room's; the
// counters of the presses that took it from 1 to 2 (w1cnt) and from 2 to 3 (w3cnt) are the
// clip's, so they start at 0 on every visit, and a wrong press goes back only when exactly one
// such press was made in this visit.
struct Wheel {
  int w1cnt = 0, w3cnt = 0;
  void press(int& wheelcount, bool left) {
    switch (wheelcount) {
      case 0:
        if (!left) wheelcount = 1;
        break;
      case 1:
        if (left) {
          wheelcount = 2;
          ++w1cnt;
        }
        break;
      case 2:
        if (left) {
          if (w1cnt == 1) wheelcount = 0;
        } else {
          wheelcount = 3;
          ++w3cnt;
        }
        break;
      case 3:
        if (left)
          wheelcount = 4;
        else if (w3cnt == 1)
          wheelcount = 1;
        break;
      default:
        break;
    }
  }
};

}  // namespace levels::l2
