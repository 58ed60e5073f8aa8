/*
 * Blends one colour over a rectangle of a 32-bit surface in place, four pixels at a time with SSE2
 * and singly for the rest, with the same result either way.
 */
#include "blend.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace desktop {

namespace {

// x / 255 for x in [0, 65025], exactly.
inline unsigned div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

}  // namespace

// False means the pixel format isn't handled and nothing was drawn; an empty rectangle is a
// success. r is not clipped here, so it must already lie within the surface.
bool blendFill(SDL_Surface* s, const SDL_Rect& r, SDL_Color c) {
  Uint32 f = s->format->format;
  bool redHigh = f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888;
  if (!redHigh && f != SDL_PIXELFORMAT_ABGR8888 && f != SDL_PIXELFORMAT_BGR888) return false;
  if (r.w <= 0 || r.h <= 0) return true;
  const unsigned a = c.a, inva = 255 - a;
  // Premultiplied, in the pixel's channel order from the low byte up.
  const unsigned red = c.r * a / 255, blue = c.b * a / 255;
  // Each entry is at most a, and the scaled old channel at most 255 - a, so the sum fits a byte:
  // with a = 128, white over white gives 128 + 127 = 255.
  const unsigned add[4] = {redHigh ? blue : red, c.g * a / 255u, redHigh ? red : blue, a};
  bool locked = SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;
  for (int y = r.y; y < r.y + r.h; ++y) {
    // pitch is in bytes, so the row is found before the cast to pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + r.x;
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i k = _mm_set1_epi16(static_cast<short>(inva));
    const __m128i plus = _mm_setr_epi16(short(add[0]), short(add[1]), short(add[2]), short(add[3]),
                                        short(add[0]), short(add[1]), short(add[2]), short(add[3]));
    auto half = [&](__m128i v) {  // eight channels of two pixels
      // The low 16 bits are enough, as 255 * 255 is 65025. The next line is div255 on eight
      // channels.
      __m128i p = _mm_mullo_epi16(v, k);
      __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(p, one), _mm_srli_epi16(p, 8)), 8);
      return _mm_add_epi16(q, plus);
    };
    for (; x + 4 <= r.w; x += 4) {
      __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      __m128i lo = half(_mm_unpacklo_epi8(px, zero)), hi = half(_mm_unpackhi_epi8(px, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    // Takes the last 0 to 3 pixels of the row, or the whole row without SSE2.
    for (; x < r.w; ++x) {
      Uint32 p = row[x], out = 0;
      for (int ch = 0; ch < 4; ++ch) out |= (div255((p >> (8 * ch) & 0xFF) * inva) + add[ch]) << (8 * ch);
      row[x] = out;
    }
  }
  if (locked) SDL_UnlockSurface(s);
  return true;
}

}  // namespace desktop
