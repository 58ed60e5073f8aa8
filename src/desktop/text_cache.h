// Rendered text kept as textures: white glyphs, tinted and faded when drawn. One font file,
// opened once per pixel size.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

namespace desktop {

struct TextImage {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
};

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* r, std::string fontFile = ESCAPE_FONT_FILE);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The text at `px` pixels; nullptr for empty text or when the font cannot be used.
  const TextImage* get(const std::string& text, int px);
  std::size_t size() const { return images_.size(); }

 private:
  SDL_Renderer* renderer_;
  std::string fontFile_;
  bool ttf_ = false, reported_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::pair<int, std::string>, TextImage> images_;
  TTF_Font* font(int px);
  void clearImages();
};

}  // namespace desktop
