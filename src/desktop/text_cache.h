// Rendered text kept as textures, and as coverage for software targets: white glyphs, tinted and
// faded when drawn. One font file, opened once per pixel size.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace desktop {

struct TextImage {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  std::uint64_t serial = 0;  // never the same for two images, even at one address
  std::vector<std::uint8_t> coverage;  // w * h, row by row: the glyphs' alpha, for software targets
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
  // Lets go of every image when there are too many (counters and captions change); called
  // between frames, never while a frame still holds images.
  void trim();
  std::size_t size() const { return count_; }

 private:
  SDL_Renderer* renderer_;
  std::string fontFile_;
  bool ttf_ = false, reported_ = false;
  std::uint64_t serial_ = 0;
  std::map<int, TTF_Font*> fonts_;
  std::map<int, std::map<std::string, TextImage, std::less<>>> images_;  // by size, then text
  std::size_t count_ = 0;
  TTF_Font* font(int px);
  void clearImages();
};

}  // namespace desktop
