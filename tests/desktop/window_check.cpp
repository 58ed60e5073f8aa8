// Runs the front end in a real window for about two seconds and checks that frames were drawn
// at the stage's rate, that a click in the window reaches the stage through the exact fit, and
// that a quit event ends the run cleanly. Exit status 0 when all held.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <iostream>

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

// SDL timer callbacks run on SDL's timer thread; pushing events from there is allowed.
Uint32 pushClick(Uint32, void*) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 320;
    e.button.y = 240;
    SDL_PushEvent(&e);
  }
  return 0;
}
Uint32 pushQuit(Uint32, void*) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  return 0;
}

}  // namespace

int main() {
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

  int ticks = 0;
  st.on(stage::Ev::EnterFrame, {&ticks, &ticks}, {}, [&](stage::Event&) {
    ++ticks;
    label->setText(std::to_string(ticks));
  });
  stage::Point down{-1, -1};
  int downs = 0;
  st.on(stage::Ev::PointerDown, {&down, &down}, {}, [&](stage::Event& e) {
    down = e.stagePos;
    ++downs;
  });

  SDL_AddTimer(500, pushClick, nullptr);
  SDL_AddTimer(2000, pushQuit, nullptr);
  auto start = std::chrono::steady_clock::now();
  desktop::WindowOptions opts;
  opts.size = {640, 480};
  int status = desktop::runWindow(rt, opts);
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  check(status == 0, "runWindow returned " + std::to_string(status));
  check(rt.quitRequested(), "the quit event ended the run");
  check(secs >= 1.9 && secs < 10, "ran for " + std::to_string(secs) + " s");
  // 25 frames a second for two seconds, give or take a slow start.
  check(ticks >= 30 && ticks <= 55, "frame ticks: " + std::to_string(ticks));
  // The clock runs from when the window opened, a little after the timers were set.
  double clockMs = static_cast<double>(rt.sched().now());
  check(clockMs >= 1500 && clockMs <= secs * 1000 + 50,
        "the clock followed real time: " + std::to_string(clockMs) + " ms");
  check(downs == 1, "pointer downs: " + std::to_string(downs));
  check(std::fabs(down.x - 640) < 1e-9 && std::fabs(down.y - 384) < 1e-9,
        "window (320,240) reached the stage at (" + std::to_string(down.x) + "," + std::to_string(down.y) + ")");
  check(!rt.onRender, "the render hook was taken down");
  if (failures == 0) std::cout << "window run: " << ticks << " frames in " << secs << " s\n";
  return failures == 0 ? 0 : 1;
}
