#include <SDL.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <memory>

#include "desktop.h"
#include "canvas.h"
#include "sdl_lifecycle.h"
#include "window_input.h"

namespace desktop {

namespace {

// Everything the window holds, released in the right order whatever way runWindow leaves. The
// video subsystem stays up until the process ends: quitting it unloads the display and GL
// libraries, whose own allocations a leak checker would then report from unknown modules.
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

}  // namespace

int runWindow(stage::Runtime& rt, const WindowOptions& opts) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::cerr << "escape: cannot open a window: " << SDL_GetError() << "\n";
    return 3;
  }
  WindowParts parts;
  const stage::Stage& st = rt.stage();
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  int w = static_cast<int>(std::lround(st.stageWidth)), h = static_cast<int>(std::lround(st.stageHeight));
  // Hidden until its renderer is made: making one may replace the window (for OpenGL).
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
  SDL_Rect display{};
  bool askFull = false;  // the full-screen request is still to be made
  if (opts.size) {
    w = opts.size->first;
    h = opts.size->second;
  } else if (SDL_GetDisplayBounds(0, &display) == 0 && display.w > 0 && display.h > 0) {
    // A borderless window over the whole display, then the full-screen request: where no window
    // manager honours the request (an X server running the game alone) the window already
    // covers the display.
    x = display.x;
    y = display.y;
    w = display.w;
    h = display.h;
    flags |= SDL_WINDOW_BORDERLESS;
    askFull = true;
  } else {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  parts.window = SDL_CreateWindow(opts.title.c_str(), x, y, w, h, flags);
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
  if (askFull) SDL_SetWindowFullscreen(parts.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowWindow(parts.window);
  parts.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  parts.hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);

  auto life = lifecycle();
  if (life) life->attach(parts.window, !opts.size);

  Canvas canvas(parts.renderer);  // after parts: its textures go before the window's renderer
  bool exposed = true;  // the window shows nothing yet
  auto render = [&] {
    if (!canvas.paint(rt.stage()) && !exposed) return;  // the window still shows this frame
    canvas.present(exposed);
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
      if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) canvas.lost();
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
