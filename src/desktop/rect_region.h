// A set of pixels as disjoint rectangles, for painting only the parts of a fill that nothing
// opaque covers later.
#pragma once
#include <SDL.h>

#include <vector>

namespace desktop {

// Takes `hole` out of the rectangles in `pieces` (disjoint, not empty), leaving them disjoint and
// not empty: each that it overlaps is replaced by its parts above, below, left and right of it.
void subtractRect(std::vector<SDL_Rect>& pieces, const SDL_Rect& hole);

}  // namespace desktop
