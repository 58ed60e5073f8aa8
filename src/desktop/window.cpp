#include <SDL.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <memory>

#include "desktop.h"
#include "renderer.h"
#include "sdl_lifecycle.h"
#include "window_input.h"

namespace desktop {

namespace {

// Everything the window holds, released in the right order whatever way runWindow leaves.
struct WindowParts {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Cursor* arrow = nullptr;
  SDL_Cursor* hand = nullptr;
  ~WindowParts() {
    if (hand) SDL_FreeCursor(hand);
    if (arrow) SDL_FreeCursor(arrow);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

std::shared_ptr<SdlLifecycle> lifecycle() {
#ifdef ESCAPE_DESKTOP_HAS_DEVICE
  return std::dynamic_pointer_cast<SdlLifecycle>(device::services().lifecycle);
#else
  return nullptr;
#endif
}

void pollDownloads() {
#ifdef ESCAPE_DESKTOP_HAS_DEVICE
  if (auto& http = device::services().http) http->poll();
#endif
}

void stopSounds() {
#ifdef ESCAPE_DESKTOP_HAS_DEVICE
  if (auto& audio = device::services().audio) audio->stopAll();
#endif
}

// Where the window's frames are painted and kept between frames, so that a frame repaints only
// what changed: a texture in the window's format under a hardware renderer (its back buffer is
// not kept after a present), else the window's own surface.
class Canvas {
 public:
  Canvas(SDL_Renderer* r, Uint32 format) : r_(r), format_(format) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    software_ = info.flags & SDL_RENDERER_SOFTWARE;
    wanted_ = !software_ && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    if (format_ == SDL_PIXELFORMAT_UNKNOWN) format_ = SDL_PIXELFORMAT_ARGB8888;
  }
  ~Canvas() { lost(); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Makes the texture of the output's size; true when the pixels kept so far are gone.
  bool fit(int w, int h) {
    if (!wanted_ || (texture_ && w == w_ && h == h_)) return false;
    lost();
    texture_ = SDL_CreateTexture(r_, format_, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!texture_) wanted_ = false;  // paint the window itself, all of it each frame
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    w_ = w;
    h_ = h;
    return true;
  }
  void lost() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  SDL_Texture* texture() const { return texture_; }
  // Whether what was painted is still there for the next frame.
  bool keeps() const { return texture_ || software_; }

 private:
  SDL_Renderer* r_;
  Uint32 format_;
  SDL_Texture* texture_ = nullptr;
  bool software_ = false, wanted_ = false;
  int w_ = 0, h_ = 0;
};

}  // namespace

int runWindow(stage::Runtime& rt, const WindowOptions& opts) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::cerr << "escape: cannot open a window: " << SDL_GetError() << "\n";
    return 3;
  }
  WindowParts parts;
  const stage::Stage& st = rt.stage();
  int w = static_cast<int>(std::lround(st.stageWidth)), h = static_cast<int>(std::lround(st.stageHeight));
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (opts.size) {
    w = opts.size->first;
    h = opts.size->second;
  } else {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  parts.window = SDL_CreateWindow(opts.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!parts.window) {
    std::cerr << "escape: cannot open a window: " << SDL_GetError() << "\n";
    return 3;
  }
  // A hardware renderer where there is one; else the software one, on the window's surface.
  parts.renderer = SDL_CreateRenderer(parts.window, -1, SDL_RENDERER_ACCELERATED);
  if (!parts.renderer) parts.renderer = SDL_CreateRenderer(parts.window, -1, SDL_RENDERER_SOFTWARE);
  if (!parts.renderer) {
    std::cerr << "escape: cannot draw in the window: " << SDL_GetError() << "\n";
    return 3;
  }
  parts.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  parts.hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);

  auto life = lifecycle();
  if (life) life->attach(parts.window, !opts.size);

  Renderer renderer(parts.renderer);  // after parts: its textures go before the window's renderer
  Canvas canvas(parts.renderer, SDL_GetWindowPixelFormat(parts.window));
  bool exposed = true;  // the window shows nothing yet
  auto render = [&] {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(parts.renderer, &ow, &oh);
    if (canvas.fit(ow, oh)) renderer.invalidate();
    if (!canvas.keeps()) renderer.invalidate();  // a back buffer: all of it, every frame
    SDL_SetRenderTarget(parts.renderer, canvas.texture());
    bool changed = renderer.draw(rt.stage(), ExactFit::of(ow, oh, rt.stage().stageWidth, rt.stage().stageHeight));
    SDL_SetRenderTarget(parts.renderer, nullptr);
    if (!changed && !exposed) return;  // the window still shows this frame
    if (canvas.texture()) SDL_RenderCopy(parts.renderer, canvas.texture(), nullptr, nullptr);
    SDL_RenderPresent(parts.renderer);
    exposed = false;
  };
  bool cursorDirty = true;
  // The hooks into this frame are taken down however runWindow leaves.
  struct Unhook {
    stage::Runtime& rt;
    std::function<void()> previous;
    std::shared_ptr<SdlLifecycle> life;
    ~Unhook() {
      rt.onRender = std::move(previous);
      if (life) life->attach(nullptr, false);
    }
  } unhook{rt, rt.onRender, life};
  rt.onRender = [&] {
    render();
    cursorDirty = true;  // objects may have moved under a still pointer
  };
  render();

  WindowInput input(rt, parts.window);
  bool hand = false;
  // The scheduler's clock follows real time from here on.
  const Uint64 origin = SDL_GetTicks64();
  const stage::Ms base = rt.sched().now();
  while (!rt.quitRequested()) {
    SDL_Event e;
    while (!rt.quitRequested() && SDL_PollEvent(&e)) {
      cursorDirty |= input.handle(e);
      if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
        canvas.lost();
        renderer.invalidate();
      }
      exposed |= e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET ||
                 (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED));
    }
    rt.sched().flush();
    pollDownloads();
    rt.sched().catchUp(base + static_cast<stage::Ms>(SDL_GetTicks64() - origin));
    if (cursorDirty && parts.arrow && parts.hand) {
      bool want = rt.input().handCursor();
      if (want != hand) SDL_SetCursor(want ? parts.hand : parts.arrow);
      hand = want;
      cursorDirty = false;
    }
    if (!rt.quitRequested()) SDL_WaitEventTimeout(nullptr, 5);
  }

  stopSounds();
  return 0;
}

}  // namespace desktop
