#include "surface_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace desktop {

namespace {

// x / 255 for x in [0, 65025], exactly.
inline unsigned div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

bool redHigh(Uint32 f) { return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888; }

Uint32* row(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch) + x;
}

// Locks the surface for the writes when it needs it.
class Lock {
 public:
  explicit Lock(SDL_Surface* s) : s_(SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0 ? s : nullptr) {}
  ~Lock() {
    if (s_) SDL_UnlockSurface(s_);
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  SDL_Surface* s_;
};

}  // namespace

bool fillsInto(const SDL_Surface* s) {
  Uint32 f = s->format->format;
  return redHigh(f) || f == SDL_PIXELFORMAT_ABGR8888 || f == SDL_PIXELFORMAT_BGR888;
}

bool opaqueFill(SDL_Surface* s, const SDL_Rect& r, SDL_Color c) {
  if (!fillsInto(s)) return false;
  if (r.w <= 0 || r.h <= 0) return true;
  const Uint32 px = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
  Lock lock(s);
  for (int y = r.y; y < r.y + r.h; ++y) {
    Uint32* p = row(s, r.x, y);
    int x = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(px));
    for (; x + 16 <= r.w; x += 16) {
      auto* q = reinterpret_cast<__m128i*>(p + x);
      _mm_storeu_si128(q, v);
      _mm_storeu_si128(q + 1, v);
      _mm_storeu_si128(q + 2, v);
      _mm_storeu_si128(q + 3, v);
    }
    for (; x + 4 <= r.w; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), v);
#endif
    for (; x < r.w; ++x) p[x] = px;
  }
  return true;
}

namespace {

#if defined(__GNUC__) && defined(__x86_64__)
#define ESCAPE_BLEND_AVX2 1
// Eight pixels at a step where the processor has AVX2; returns how many pixels of the row it
// did, a multiple of eight.
__attribute__((target("avx2"))) int blendRowAvx2(Uint32* p, int w, unsigned inva, const unsigned add[4]) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i k = _mm256_set1_epi16(static_cast<short>(inva));
  const __m256i by255 = _mm256_set1_epi16(static_cast<short>(0x8081));
  const __m256i plus = _mm256_setr_epi16(short(add[0]), short(add[1]), short(add[2]), short(add[3]),
                                         short(add[0]), short(add[1]), short(add[2]), short(add[3]),
                                         short(add[0]), short(add[1]), short(add[2]), short(add[3]),
                                         short(add[0]), short(add[1]), short(add[2]), short(add[3]));
  int x = 0;
  for (; x + 8 <= w; x += 8) {  // as the SSE2 loop below, on eight channels of four pixels
    __m256i px = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + x));
    __m256i lo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(px, zero), k);
    __m256i hi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(px, zero), k);
    lo = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mulhi_epu16(lo, by255), 7), plus);
    hi = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mulhi_epu16(hi, by255), 7), plus);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + x), _mm256_packus_epi16(lo, hi));
  }
  return x;
}
#endif

}  // namespace

bool blendFill(SDL_Surface* s, const SDL_Rect& r, SDL_Color c) {
  if (!fillsInto(s)) return false;
  if (r.w <= 0 || r.h <= 0) return true;
  const bool high = redHigh(s->format->format);
  const unsigned a = c.a, inva = 255 - a;
  // Premultiplied, in the pixel's channel order from the low byte up.
  const unsigned red = c.r * a / 255, blue = c.b * a / 255;
  const unsigned add[4] = {high ? blue : red, c.g * a / 255u, high ? red : blue, a};
#ifdef ESCAPE_BLEND_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2");
#endif
  Lock lock(s);
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i k = _mm_set1_epi16(static_cast<short>(inva));
  const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));  // (x * 0x8081) >> 23 == x / 255
  const __m128i plus = _mm_setr_epi16(short(add[0]), short(add[1]), short(add[2]), short(add[3]),
                                      short(add[0]), short(add[1]), short(add[2]), short(add[3]));
  auto half = [&](__m128i v) {  // eight channels of two pixels
    __m128i p = _mm_mullo_epi16(v, k);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mulhi_epu16(p, by255), 7), plus);
  };
#endif
  for (int y = r.y; y < r.y + r.h; ++y) {
    Uint32* p = row(s, r.x, y);
    int x = 0;
#ifdef ESCAPE_BLEND_AVX2
    if (avx2) x = blendRowAvx2(p, r.w, inva, add);
#endif
#if defined(__SSE2__)
    for (; x + 4 <= r.w; x += 4) {
      __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
      __m128i lo = half(_mm_unpacklo_epi8(px, zero)), hi = half(_mm_unpackhi_epi8(px, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < r.w; ++x) {
      Uint32 v = p[x], out = 0;
      for (int ch = 0; ch < 4; ++ch) out |= (div255((v >> (8 * ch) & 0xFF) * inva) + add[ch]) << (8 * ch);
      p[x] = out;
    }
  }
  return true;
}

bool maskFill(SDL_Surface* s, const SDL_Rect& r, const Uint8* mask, int pitch, SDL_Color c) {
  if (!fillsInto(s)) return false;
  if (r.w <= 0 || r.h <= 0) return true;
  const bool high = redHigh(s->format->format);
  const unsigned colour[4] = {high ? c.b : c.r, c.g, high ? c.r : c.b, 255};
  Lock lock(s);
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
  const __m128i fade = _mm_set1_epi16(static_cast<short>(c.a));
  const __m128i ink = _mm_setr_epi16(short(colour[0]), short(colour[1]), short(colour[2]), short(colour[3]),
                                     short(colour[0]), short(colour[1]), short(colour[2]), short(colour[3]));
  const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));
  auto div = [&](__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, by255), 7); };
  // Eight channels of two pixels, a: each pixel's alpha in its four lanes.
  auto over = [&](__m128i d, __m128i a) {
    return _mm_add_epi16(div(_mm_mullo_epi16(d, _mm_sub_epi16(full, a))), div(_mm_mullo_epi16(ink, a)));
  };
#endif
  for (int y = 0; y < r.h; ++y) {
    Uint32* p = row(s, r.x, r.y + y);
    const Uint8* m = mask + static_cast<std::ptrdiff_t>(y) * pitch;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= r.w; x += 4) {
      Uint32 four;
      std::memcpy(&four, m + x, 4);
      if (four == 0) continue;  // clear between the glyphs
      __m128i a = div(_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero), fade));
      __m128i pairs = _mm_unpacklo_epi16(a, a);  // a0 a0 a1 a1 a2 a2 a3 a3
      __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
      __m128i lo = over(_mm_unpacklo_epi8(px, zero), _mm_unpacklo_epi32(pairs, pairs));
      __m128i hi = over(_mm_unpackhi_epi8(px, zero), _mm_unpackhi_epi32(pairs, pairs));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < r.w; ++x) {
      const unsigned a = div255(m[x] * unsigned{c.a});
      Uint32 v = p[x], out = 0;
      for (int ch = 0; ch < 4; ++ch)
        out |= (div255((v >> (8 * ch) & 0xFF) * (255 - a)) + div255(colour[ch] * a)) << (8 * ch);
      p[x] = out;
    }
  }
  return true;
}

namespace {

// Twice a vertex's coordinate cut toward zero: the software renderer's fixed point, one bit of
// fraction, so that pixel centres fall on odd values.
long long fixed(float f) { return 2LL * static_cast<long long>(static_cast<int>(f)); }

// The smallest t with w + t * d >= 0 (d > 0), and the largest with w - t * e >= 0 (e > 0).
long long firstAtLeastZero(long long w, long long d) { return w >= 0 ? -(w / d) : (-w + d - 1) / d; }
long long lastAtLeastZero(long long w, long long e) { return w >= 0 ? w / e : -((-w + e - 1) / e); }

}  // namespace

bool triangleFill(SDL_Surface* s, const SDL_Rect& clip, const SDL_Vertex* v, SDL_Color c) {
  if (!fillsInto(s)) return false;
  long long X[3], Y[3];
  for (int i = 0; i < 3; ++i) {
    const SDL_FPoint& p = v[i].position;
    if (!(std::fabs(p.x) <= kMaxTriangleCoordinate && std::fabs(p.y) <= kMaxTriangleCoordinate)) return false;
    X[i] = fixed(p.x);
    Y[i] = fixed(p.y);
  }
  auto cross = [&](int a, int b, long long px, long long py) {
    return (X[b] - X[a]) * (py - Y[a]) - (Y[b] - Y[a]) * (px - X[a]);
  };
  const long long area = cross(0, 1, X[2], Y[2]);
  if (area == 0) return true;
  // The bounding box as the software renderer takes it (its far column and row left out), cut
  // to the clip.
  long long x0 = std::min({X[0], X[1], X[2]}), x1 = std::max({X[0], X[1], X[2]});
  long long y0 = std::min({Y[0], Y[1], Y[2]}), y1 = std::max({Y[0], Y[1], Y[2]});
  SDL_Rect box{static_cast<int>(x0 >> 1), static_cast<int>(y0 >> 1), static_cast<int>((x1 - x0) >> 1),
               static_cast<int>((y1 - y0) >> 1)};
  if (!SDL_IntersectRect(&box, &clip, &box)) return true;

  const bool clockwise = area > 0;
  const long long sign = clockwise ? 1 : -1;
  // Edge e runs from vertex from[e] to to[e]; a pixel is in where every edge's value, biased by
  // the top-left rule, is at least zero.
  static constexpr int from[3] = {1, 2, 0}, to[3] = {2, 0, 1};
  long long step[3], bias[3];
  for (int e = 0; e < 3; ++e) {
    const int a = from[e], b = to[e];
    step[e] = sign * (Y[a] - Y[b]) * 2;  // per pixel to the right
    bool topLeft = clockwise ? (Y[a] == Y[b] && X[a] < X[b]) || Y[b] < Y[a]
                             : (Y[a] == Y[b] && X[b] < X[a]) || Y[a] < Y[b];
    bias[e] = topLeft ? 0 : -1;
  }
  const Uint32 px = SDL_MapRGBA(s->format, c.r, c.g, c.b, 255);
  Lock lock(s);
  for (int y = box.y; y < box.y + box.h; ++y) {
    long long lo = 0, hi = box.w - 1;  // from box.x
    for (int e = 0; e < 3 && lo <= hi; ++e) {
      long long w = sign * cross(from[e], to[e], 2LL * box.x + 1, 2LL * y + 1) + bias[e];
      if (step[e] > 0)
        lo = std::max(lo, firstAtLeastZero(w, step[e]));
      else if (step[e] < 0)
        hi = std::min(hi, lastAtLeastZero(w, -step[e]));
      else if (w < 0)
        hi = lo - 1;
    }
    if (lo > hi) continue;
    Uint32* p = row(s, box.x + static_cast<int>(lo), y);
    std::fill_n(p, hi - lo + 1, px);
  }
  return true;
}

}  // namespace desktop
