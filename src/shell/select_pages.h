// The level select's strip of ten pages, two levels a page (page 10 holds level 19 alone).
#pragma once
#include <optional>

namespace shell {

inline constexpr int kSelectPages = 10;
inline constexpr double kStripY = -24.9;

// The page that shows level `lev` (1 to 19).
int pageOfLevel(int lev);
// The strip's x on page p: 60 on page 1, then -1000 per page.
double stripX(int page);
// The page whose x the strip stands on exactly; none while it slides between pages.
std::optional<int> pageAtX(double x);

// Which arrows a page shows: `nextlevel` moves toward page 1, `prevlevel` toward page 10.
struct Arrows {
  bool next, prev;
  bool operator==(const Arrows&) const = default;
};
Arrows arrowsFor(int page);

}  // namespace shell
