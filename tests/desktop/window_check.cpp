// Runs the front end in a real window for about two seconds and checks that frames were drawn
// at the stage's rate with the clock following real time, that a click, the Escape key and
// focus changes reach the stage, and that a quit event ends the run cleanly.
// Usage: desktop_window_check WxH (a window) | desktop_window_check full WxH (the screen's size).
// Exit status 0 when all held.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "desktop/desktop.h"
#include "stage/clip.h"

namespace {

int failures = 0;
void check(bool ok, const std::string& what) {
  if (!ok) {
    std::cerr << "FAILED: " << what << "\n";
    ++failures;
  }
}

int winW = 0, winH = 0;

void push(SDL_Event e) { SDL_PushEvent(&e); }

// SDL timer callbacks run on SDL's timer thread; pushing events from there is allowed.
Uint32 pushInput(Uint32, void*) {
  // A click a quarter of the way into the window on each axis.
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = winW / 4;
    e.button.y = winH / 4;
    push(e);
  }
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_ESCAPE;
  k.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  push(k);
  // Away twice (focus, then minimise) and back twice.
  for (Uint8 w : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                  SDL_WINDOWEVENT_FOCUS_GAINED}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = w;
    push(e);
  }
  return 0;
}
Uint32 pushQuit(Uint32, void*) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  push(e);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool full = argc == 3 && std::strcmp(argv[1], "full") == 0;
  if ((argc != 2 && !full) || std::sscanf(argv[argc - 1], "%dx%d", &winW, &winH) != 2) {
    std::cerr << "usage: desktop_window_check [full] WxH\n";
    return 2;
  }
  // Video stays initialised past runWindow and SDL is not shut down at the end: unloading the
  // display libraries would hide their allocations from the leak checker's suppressions.
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS | SDL_INIT_VIDEO) != 0) {
    std::cerr << "cannot start SDL: " << SDL_GetError() << "\n";
    return 1;
  }
  stage::Runtime rt;
  auto& st = rt.stage();
  st.stageWidth = 1280;
  st.stageHeight = 768;
  auto box = std::make_shared<stage::Shape>();
  box->setName("box");
  box->fills().push_back({{0, 0, 400, 300}, {}, 0x3366CCFF});
  box->buttonMode = true;
  st.addChild(box);
  auto label = std::make_shared<stage::TextField>();
  label->box = {0, 0, 300, 60};
  label->setText("0");
  label->setPos(500, 100);
  st.addChild(label);

  int ticks = 0, downs = 0, backs = 0;
  std::string lifecycle;
  stage::Point down{-1, -1};
  // The run's input and its end are timed from the first frame, whatever opening took.
  using Clock = std::chrono::steady_clock;
  Clock::time_point firstReal, lastReal;
  stage::Ms firstClock = 0, lastClock = 0;
  st.on(stage::Ev::EnterFrame, {&ticks, &ticks}, {}, [&](stage::Event&) {
    if (ticks++ == 0) {
      firstReal = Clock::now();
      firstClock = rt.sched().now();
      SDL_AddTimer(500, pushInput, nullptr);
      SDL_AddTimer(2000, pushQuit, nullptr);
    }
    lastReal = Clock::now();
    lastClock = rt.sched().now();
    label->setText(std::to_string(ticks));
  });
  st.on(stage::Ev::PointerDown, {&down, &down}, {}, [&](stage::Event& e) {
    down = e.stagePos;
    ++downs;
  });
  st.on(stage::Ev::KeyDown, {&backs, &backs}, {}, [&](stage::Event& e) {
    backs += e.key == stage::Key::Back;
    e.preventDefault();  // the back key must not end the run here
  });
  st.on(stage::Ev::Deactivate, {&lifecycle, &lifecycle}, {}, [&](stage::Event&) { lifecycle += "D"; });
  st.on(stage::Ev::Activate, {&lifecycle, &lifecycle}, {}, [&](stage::Event&) { lifecycle += "A"; });

  desktop::WindowOptions opts;
  if (!full) opts.size = {winW, winH};
  int status = desktop::runWindow(rt, opts);
  double realMs = std::chrono::duration<double, std::milli>(lastReal - firstReal).count();
  double clockMs = static_cast<double>(lastClock - firstClock);

  check(status == 0, "runWindow returned " + std::to_string(status));
  check(rt.quitRequested(), "the quit event ended the run");
  check(realMs >= 1800 && realMs < 10000, "ran for " + std::to_string(realMs) + " ms");
  check(std::fabs(clockMs - realMs) < 100,
        "the clock followed real time: " + std::to_string(clockMs) + " ms in " + std::to_string(realMs));
  // 25 frames a second, first and last included; a slow frame may drop ticks, never add one.
  double due = realMs / 40 + 1;
  check(ticks >= 0.5 * due && ticks <= due + 0.5,
        "frame ticks: " + std::to_string(ticks) + " in " + std::to_string(realMs) + " ms");
  check(downs == 1, "pointer downs: " + std::to_string(downs));
  // Exact fit: a quarter of the window is a quarter of the stage on both axes.
  check(std::fabs(down.x - 320) < 1e-9 && std::fabs(down.y - 192) < 1e-9,
        "window (" + std::to_string(winW / 4) + "," + std::to_string(winH / 4) + ") reached the stage at (" +
            std::to_string(down.x) + "," + std::to_string(down.y) + ")");
  check(backs == 1, "back keys: " + std::to_string(backs));
  check(lifecycle == "DA", "deactivate/activate sent: \"" + lifecycle + "\"");
  check(!rt.onRender, "the render hook was taken down");
  if (failures == 0) std::cout << "window run: " << ticks << " frames in " << realMs << " ms\n";
  return failures == 0 ? 0 : 1;
}
