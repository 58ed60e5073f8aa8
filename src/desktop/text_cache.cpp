#include "text_cache.h"

#include <algorithm>
#include <iostream>
#include <iterator>

namespace desktop {

namespace {
constexpr std::size_t kMaxImages = 512;  // counters and captions change; keep memory bounded
constexpr std::size_t kMaxFonts = 24;    // text under a scale tween asks for many sizes
constexpr std::size_t kMaxExtents = 8192;  // sizes are small; kept across trims of the images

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
  ++frame_;
  if (count_ < kMaxImages) return;
  // Images of the frame before stay: the next frame most likely draws them again, and a text
  // rendered anew would count as changed and be repainted.
  for (auto sizes = images_.begin(); sizes != images_.end();) {
    auto& texts = sizes->second;
    for (auto it = texts.begin(); it != texts.end();) {
      if (it->second.used + 1 >= frame_) {
        ++it;
        continue;
      }
      SDL_DestroyTexture(it->second.texture);
      it = texts.erase(it);
      --count_;
    }
    sizes = texts.empty() ? images_.erase(sizes) : std::next(sizes);
  }
}

void TextCache::remember(const std::string& text, int px, int w, int h) {
  if (extentCount_ >= kMaxExtents) {
    extents_.clear();
    extentCount_ = 0;
  }
  if (extents_[px].insert_or_assign(text, Extent{w, h}).second) ++extentCount_;
}

bool TextCache::measure(const std::string& text, int px, int& w, int& h) {
  if (text.empty()) return false;
  px = std::clamp(px, 4, 256);
  auto& texts = extents_[px];
  if (auto it = texts.find(text); it != texts.end()) {
    w = it->second.w;
    h = it->second.h;
    return true;
  }
  // A single line measures as it renders; text over several lines is rendered to learn its size.
  TTF_Font* f = text.find('\n') == std::string::npos ? font(px) : nullptr;
  if (f && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) {
    remember(text, px, w, h);
    return true;
  }
  const TextImage* img = get(text, px);
  if (!img) return false;
  w = img->w;
  h = img->h;
  return true;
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
  if (auto it = texts.find(text); it != texts.end()) {
    it->second.used = frame_;
    return &it->second;
  }
  TTF_Font* f = font(px);
  if (!f) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!s) return nullptr;
  TextImage img{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h, ++serial_, coverage(s), frame_};
  SDL_FreeSurface(s);
  if (!img.texture) return nullptr;
  SDL_SetTextureBlendMode(img.texture, SDL_BLENDMODE_BLEND);
  ++count_;
  remember(text, px, img.w, img.h);
  return &texts.emplace(text, std::move(img)).first->second;
}

}  // namespace desktop
