// Level scores and the progress store: the numbers the shell keeps per level, the score
// formula, and how they are read from and written to the store `Keltrum`.
#pragma once
#include <array>
#include <string>

namespace device {
class Store;
}

namespace shell {

inline constexpr int kLevels = 19;           // levels 1 to 19
inline constexpr int kFirstDownloaded = 11;  // levels 11 to 19 come from the level server
inline constexpr double kMaxOpen = 20;       // the count of open levels stops rising here

inline bool validLevel(int n) { return n >= 1 && n <= kLevels; }

// Per-level numbers, indexed by level (index 0 unused).
template <class T>
using PerLevel = std::array<T, kLevels + 1>;

struct Progress {
  double selectCnt = 15;      // levels 1 to selectCnt can be chosen; may reach 20
  PerLevel<int> gameScore{};  // gameScore1 .. gameScore19
  PerLevel<int> timeCount{};  // timeCount1 .. timeCount19 (seconds, never reset)
};

// The score of a level finished in t seconds: the integer part of 5,000,000 / t; 0 for t <= 0.
int scoreFor(int t);

// A level's time as the player reads it: minutes and two-digit seconds ("0:00", "1:05",
// "59:59"), from an hour on hours first ("1:00:00", "27:46:40"); a negative count reads as 0.
std::string playedTime(int seconds);

// A stored number as an integer field: its integer part, kept inside the int range.
int integerPart(double v);

// Takes every value the store holds into the fields (start-up).
void readProgress(Progress& p, const device::Store& store);
// Scores and times only, from the store where it holds them.
void refreshProgress(Progress& p, const device::Store& store);
// Stores progress at a level's end: opens level lev + 1 while fewer than 20 are open, keeps the
// first stored score and time of every level (the stored value replaces the field), writes every
// score and time above 0, then flushes.
void storeProgress(Progress& p, device::Store& store, int lev);

}  // namespace shell
