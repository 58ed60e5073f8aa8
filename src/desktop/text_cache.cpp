#include "text_cache.h"

#include <algorithm>
#include <iostream>

namespace desktop {

namespace {
constexpr std::size_t kMaxImages = 512;  // counters and captions change; keep memory bounded
constexpr std::size_t kMaxFonts = 24;    // text under a scale tween asks for many sizes

// The alpha of each pixel of rendered text, row by row; empty for a surface it cannot read.
std::vector<std::uint8_t> coverage(SDL_Surface* s) {
  if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return {};
  std::vector<std::uint8_t> out(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) + static_cast<std::size_t>(x)] = a;
    }
  }
  SDL_UnlockSurface(s);
  return out;
}
}

TextCache::TextCache(SDL_Renderer* r, std::string fontFile)
    : renderer_(r), fontFile_(std::move(fontFile)) {
  ttf_ = TTF_Init() == 0;
  if (!ttf_) {
    std::cerr << "escape: text cannot be drawn: " << TTF_GetError() << "\n";
    reported_ = true;
  }
}

TextCache::~TextCache() {
  clearImages();
  for (auto& [px, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttf_) TTF_Quit();
}

void TextCache::clearImages() {
  for (auto& [px, texts] : images_)
    for (auto& [text, img] : texts) SDL_DestroyTexture(img.texture);
  images_.clear();
  count_ = 0;
}

void TextCache::trim() {
  if (count_ >= kMaxImages) clearImages();
}

TTF_Font* TextCache::font(int px) {
  if (!ttf_) return nullptr;
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  if (fonts_.size() >= kMaxFonts) {
    for (auto& [size, f] : fonts_)
      if (f) TTF_CloseFont(f);
    fonts_.clear();
  }
  TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), px);
  if (!f && !reported_) {
    std::cerr << "escape: cannot open the font " << fontFile_ << ": " << TTF_GetError() << "\n";
    reported_ = true;
  }
  fonts_[px] = f;  // a failure is remembered too, so it is tried and reported once
  return f;
}

const TextImage* TextCache::get(const std::string& text, int px) {
  if (text.empty()) return nullptr;
  px = std::clamp(px, 4, 256);
  auto& texts = images_[px];
  if (auto it = texts.find(text); it != texts.end()) return &it->second;
  TTF_Font* f = font(px);
  if (!f) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!s) return nullptr;
  TextImage img{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h, ++serial_, coverage(s)};
  SDL_FreeSurface(s);
  if (!img.texture) return nullptr;
  SDL_SetTextureBlendMode(img.texture, SDL_BLENDMODE_BLEND);
  ++count_;
  return &texts.emplace(text, std::move(img)).first->second;
}

}  // namespace desktop
