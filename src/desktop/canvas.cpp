/*
 * Keeps a picture of the stage in memory and a streaming texture copied from it. Each paint() fits
 * the target to the window renderer's output, makes the texture if there is none, draws the stage
 * and uploads what changed. present() then copies to the window the areas queued in unshown_, or
 * the whole texture while allUnshown_ is set.
 */
#include "canvas.h"

#include <iostream>

namespace desktop {

Canvas::Canvas(SDL_Renderer* window) : window_(window) {
  SDL_RendererInfo info{};
  keeps_ = SDL_GetRendererInfo(window, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool Canvas::fit(int w, int h) {
  // After a failure target_ is null, so the same size is tried again on the next call.
  if (target_ && w == w_ && h == h_) return true;
  lost();
  renderer_.reset();  // its text images belong to the target's renderer
  target_.reset();
  w_ = w;
  h_ = h;
  if (w <= 0 || h <= 0) return false;  // a minimised window: nothing to paint
  target_ = std::make_unique<Offscreen>(w, h);
  if (!target_->ok()) {
    target_.reset();
    return cannot("paint");
  }
  renderer_ = std::make_unique<Renderer>(target_->renderer(), target_->surface());
  return true;
}

bool Canvas::cannot(const char* what) {
  if (!failed_) std::cerr << "escape: cannot " << what << " a " << w_ << "x" << h_ << " picture: " << SDL_GetError() << "\n";
  failed_ = true;
  return false;
}

void Canvas::lost() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  allUnshown_ = true;
}

void Canvas::upload(const SDL_Rect& area) {
  SDL_Surface* s = target_->surface();
  SDL_Rect r{0, 0, w_, h_};
  if (!SDL_IntersectRect(&area, &r, &r)) return;
  // Four bytes a pixel: with a pitch of 400, an area at (10, 2) starts at byte 2 * 400 + 10 * 4 =
  // 840.
  const auto* pixels = static_cast<const Uint8*>(s->pixels) + r.y * s->pitch + r.x * 4;
  SDL_UpdateTexture(texture_, &r, pixels, s->pitch);
  if (!allUnshown_) unshown_.push_back(r);
}

bool Canvas::paint(const stage::Stage& st) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window_, &w, &h);
  if (!fit(w, h)) return false;
  bool fresh = false;
  if (!texture_) {
    texture_ = SDL_CreateTexture(window_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture_) return cannot("show");
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    fresh = true;
  }
  bool changed = renderer_->draw(st, ExactFit::of(w, h, st.stageWidth, st.stageHeight));
  if (fresh) {  // all of it, whatever the renderer repainted
    upload({0, 0, w, h});
    return true;
  }
  for (const SDL_Rect& area : renderer_->changed()) upload(area);
  return changed;
}

void Canvas::present(bool whole) {
  if (!texture_) {
    SDL_SetRenderDrawColor(window_, 0, 0, 0, 255);
    SDL_RenderClear(window_);
  } else if (whole || allUnshown_ || !keeps_) {
    SDL_RenderCopy(window_, texture_, nullptr, nullptr);
  } else {
    for (const SDL_Rect& r : unshown_) SDL_RenderCopy(window_, texture_, &r, &r);
  }
  SDL_RenderPresent(window_);
  // Clearing the flag without a texture loses nothing: a texture made later is uploaded whole,
  // which queues its full rectangle.
  unshown_.clear();
  allUnshown_ = false;
}

}  // namespace desktop
