#include "rect_region.h"

#include <cstddef>

namespace desktop {

void subtractRect(std::vector<SDL_Rect>& pieces, const SDL_Rect& hole) {
  const std::size_t n = pieces.size();
  std::size_t keep = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const SDL_Rect r = pieces[i];
    SDL_Rect in;
    if (!SDL_IntersectRect(&r, &hole, &in)) {
      pieces[keep++] = r;
      continue;
    }
    const int right = r.x + r.w, bottom = r.y + r.h, inRight = in.x + in.w, inBottom = in.y + in.h;
    // Bands across the whole width above and below; pieces left and right between them.
    if (in.y > r.y) pieces.push_back({r.x, r.y, r.w, in.y - r.y});
    if (inBottom < bottom) pieces.push_back({r.x, inBottom, r.w, bottom - inBottom});
    if (in.x > r.x) pieces.push_back({r.x, in.y, in.x - r.x, in.h});
    if (inRight < right) pieces.push_back({inRight, in.y, right - inRight, in.h});
  }
  // The new parts, appended after the first n, close up behind the kept ones.
  pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(keep), pieces.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace desktop
