// Compares a screen capture of the game's window (an X window dump by xwd, 32 bits a pixel in
// ZPixmap format) with the headless picture of the same state (a PNG file the game wrote).
// Usage: desktop_picture_diff PICTURE.png CAPTURE.xwd [SAVE.png]
// Prints the number of pixels where a channel differs by more than 2 % of its range and the box
// around them; SAVE.png, when given, receives the capture as a PNG to look at.
// Exit status 0 when both were read (whatever they show), 2 when either could not be.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t be32(const std::vector<unsigned char>& d, std::size_t at) {
  return std::uint32_t(d[at]) << 24 | std::uint32_t(d[at + 1]) << 16 | std::uint32_t(d[at + 2]) << 8 | d[at + 3];
}

int shiftOf(std::uint32_t mask) {
  int s = 0;
  while (mask && !(mask & 1)) mask >>= 1, ++s;
  return s;
}

// The dump as an RGBA32 surface; null with a reason on standard error.
SDL_Surface* readXwd(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (d.size() < 100) {
    std::cerr << path << ": not an X window dump\n";
    return nullptr;
  }
  auto field = [&](int i) { return be32(d, 4 * static_cast<std::size_t>(i)); };
  const std::uint32_t headerSize = field(0), version = field(1), format = field(2), depth = field(3);
  const std::uint32_t w = field(4), h = field(5), byteOrder = field(7), bpp = field(11), stride = field(12);
  const std::uint32_t masks[3] = {field(14), field(15), field(16)};
  const std::uint32_t colours = field(19);
  const std::size_t start = headerSize + std::size_t(colours) * 12;
  if (version != 7 || format != 2 || bpp != 32 || depth < 24 || w == 0 || h == 0 || w > 16384 || h > 16384 ||
      stride < w * 4 || start + std::size_t(stride) * h > d.size()) {
    std::cerr << path << ": only whole 32-bit ZPixmap dumps are read\n";
    return nullptr;
  }
  const int shifts[3] = {shiftOf(masks[0]), shiftOf(masks[1]), shiftOf(masks[2])};
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(w), int(h), 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (std::uint32_t y = 0; y < h; ++y) {
    auto* out = static_cast<unsigned char*>(s->pixels) + std::size_t(y) * s->pitch;
    const unsigned char* row = d.data() + start + std::size_t(y) * stride;
    for (std::uint32_t x = 0; x < w; ++x) {
      const unsigned char* p = row + 4 * x;
      std::uint32_t v = byteOrder ? std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]
                                  : std::uint32_t(p[3]) << 24 | p[2] << 16 | p[1] << 8 | p[0];
      for (int c = 0; c < 3; ++c) out[4 * x + c] = static_cast<unsigned char>((v & masks[c]) >> shifts[c]);
      out[4 * x + 3] = 255;
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: desktop_picture_diff PICTURE.png CAPTURE.xwd [SAVE.png]\n";
    return 2;
  }
  Surface loaded(IMG_Load(argv[1]), SDL_FreeSurface);
  if (!loaded) {
    std::cerr << argv[1] << ": " << IMG_GetError() << "\n";
    return 2;
  }
  Surface ref(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  Surface cap(readXwd(argv[2]), SDL_FreeSurface);
  if (!ref || !cap) return 2;
  if (argc == 4 && IMG_SavePNG(cap.get(), argv[3]) != 0) {
    std::cerr << argv[3] << ": " << IMG_GetError() << "\n";
    return 2;
  }
  if (ref->w != cap->w || ref->h != cap->h) {
    std::printf("size %dx%d, not %dx%d\n", cap->w, cap->h, ref->w, ref->h);
    return 0;
  }
  const int limit = 255 * 2 / 100;  // a channel may differ by 5 of 255
  long long count = 0;
  int x0 = ref->w, y0 = ref->h, x1 = -1, y1 = -1;
  for (int y = 0; y < ref->h; ++y) {
    auto* a = static_cast<const unsigned char*>(ref->pixels) + std::size_t(y) * ref->pitch;
    auto* b = static_cast<const unsigned char*>(cap->pixels) + std::size_t(y) * cap->pitch;
    for (int x = 0; x < ref->w; ++x) {
      int most = 0;
      for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a[4 * x + c] - b[4 * x + c]));
      if (most <= limit) continue;
      ++count;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  if (count == 0)
    std::printf("0 pixels differ\n");
  else
    std::printf("%lld pixels differ, within (%d,%d)-(%d,%d)\n", count, x0, y0, x1, y1);
  return 0;
}
