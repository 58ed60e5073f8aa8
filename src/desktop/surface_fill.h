// Fills written straight into a software target: opaque ones as plain rows of one pixel value,
// see-through ones four pixels at a step, text through its coverage. The arithmetic is the software renderer's own (the
// pixel SDL_MapRGBA gives; for a blend the colour premultiplied by its alpha, then each channel
// d * (255 - a) / 255 + c), so a picture is the same whichever of the two paints it. Unlike
// SDL's own fill, rows are written through the cache: a frame reads them back when it blends.
#pragma once
#include <SDL.h>

namespace desktop {

// Whether the fills below can write into surfaces of this format: 32 bits of 8-bit channels,
// alpha or nothing in the top byte (ARGB8888, ABGR8888, RGB888, BGR888).
bool fillsInto(const SDL_Surface* s);

// Writes `c` over `r` (already inside the surface), alpha included, as a fill without blending
// does; false, painting nothing, for a format that fillsInto refuses.
bool opaqueFill(SDL_Surface* s, const SDL_Rect& r, SDL_Color c);

// Blends `c` over `r` (already inside the surface); false, painting nothing, for a format that
// fillsInto refuses.
bool blendFill(SDL_Surface* s, const SDL_Rect& r, SDL_Color c);

// Blends `c` over `r` (already inside the surface) through a mask of coverage, one byte a pixel,
// `mask` being the byte for r's top-left pixel and `pitch` the bytes from one row to the next:
// each pixel as blendFill does with c's alpha scaled by its coverage (white text, tinted). False,
// painting nothing, for a format that fillsInto refuses.
bool maskFill(SDL_Surface* s, const SDL_Rect& r, const Uint8* mask, int pitch, SDL_Color c);

// The largest vertex coordinate, in pixels, that triangleFill takes: beyond it the software
// renderer's integer arithmetic would overflow, so its pixels are not defined.
constexpr float kMaxTriangleCoordinate = 8000;

// Fills the triangle v[0..2] in the opaque colour c within `clip` (already inside the surface):
// the pixels the software renderer fills for it without blending (vertices cut toward zero to
// whole pixels, pixel centres tested against the edges with the top-left rule), each row's run
// found from the edges rather than by testing every pixel of the bounding box. False, painting
// nothing, for a format that fillsInto refuses or a vertex beyond kMaxTriangleCoordinate.
bool triangleFill(SDL_Surface* s, const SDL_Rect& clip, const SDL_Vertex* v, SDL_Color c);

}  // namespace desktop
