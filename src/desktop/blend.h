// See-through fills written straight into a software target, four pixels at a step. The
// arithmetic is the software renderer's own (the colour premultiplied by its alpha, then each
// channel d * (255 - a) / 255 + c), so a picture is the same whichever of the two paints it.
#pragma once
#include <SDL.h>

namespace desktop {

// Blends `c` over `r` (already inside the surface) of a 32-bit surface of 8-bit channels, alpha
// or nothing in the top byte (ARGB8888, ABGR8888, RGB888, BGR888); false, painting nothing, for
// any other format.
bool blendFill(SDL_Surface* s, const SDL_Rect& r, SDL_Color c);

}  // namespace desktop
