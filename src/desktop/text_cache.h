// Rendered text kept as textures, and as coverage for software targets: white glyphs, tinted and
// faded when drawn. One font file, opened once per pixel size.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace desktop {

struct TextImage {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  std::uint64_t serial = 0;  // never the same for two images, even at one address
  std::vector<std::uint8_t> coverage;  // w * h, row by row: the glyphs' alpha, for software targets
  std::uint64_t used = 0;  // the frame that last asked for it
};

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* r, std::string fontFile = ESCAPE_FONT_FILE);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The text at `px` pixels; nullptr for empty text or when the font cannot be used. Images
  // stay valid until the next trim().
  const TextImage* get(const std::string& text, int px);
  // The size in pixels that get() gives the text at `px`, found without rendering it when it is
  // one line; false where get() would give nullptr.
  bool measure(const std::string& text, int px, int& w, int& h);
  // Starts a frame. When there are too many images (counters and captions change), lets go of
  // those that the frame before did not ask for; called between frames, never while a frame
  // still holds images.
  void trim();
  std::size_t size() const { return count_; }

 private:
  SDL_Renderer* renderer_;
  std::string fontFile_;
  bool ttf_ = false, reported_ = false;
  std::uint64_t serial_ = 0;
  std::map<int, TTF_Font*> fonts_;
  // By size, then text; the images stay where they are as others are added.
  std::map<int, std::unordered_map<std::string, TextImage>> images_;
  std::size_t count_ = 0;
  struct Extent {
    int w, h;
  };
  std::map<int, std::map<std::string, Extent, std::less<>>> extents_;  // by size, then text
  std::size_t extentCount_ = 0;
  std::uint64_t frame_ = 1;
  void remember(const std::string& text, int px, int w, int h);
  TTF_Font* font(int px);
  void clearImages();
};

}  // namespace desktop
