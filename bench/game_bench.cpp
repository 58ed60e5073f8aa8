// The whole game headless: start-up to the title page, a level's play-through, and one frame
// of a room view with its placeholder rendering into an offscreen surface.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <fstream>
#include <sstream>

#include "app/game.h"
#include "app/playscript.h"
#include "desktop/renderer.h"
#include "stage/clip.h"

namespace {

app::Options options(std::string root = "Mainclass") {
  app::Options o;
  o.headless = true;
  o.artDir = ESCAPE_ART_DIR;
  o.seed = 1;
  o.root = std::move(root);
  return o;
}

void StartupToTitle(benchmark::State& state) {
  for (auto _ : state) {
    stage::Runtime rt;
    app::Game game(rt, options());
    std::string error;
    if (!game.start(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    // The preloader needs at least 100 frames, then one second.
    rt.sched().runFor(5200);
    auto* shell = dynamic_cast<stage::Clip*>(rt.findRoot("shell"));
    if (!shell || shell->currentLabel() != "playPage") {
      state.SkipWithError("the title page was not reached");
      return;
    }
  }
}
BENCHMARK(StartupToTitle)->Unit(benchmark::kMillisecond);

// A play-through script, from the title page to the level-complete page.
void PlayThrough(benchmark::State& state, const char* script) {
  std::ifstream in(std::string(ESCAPE_SOURCE_DIR) + "/tests/play/" + script);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto parsed = app::PlayScript::parse(text.str(), script, error);
  if (!parsed) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    stage::Runtime rt;
    app::Game game(rt, options());
    if (!game.start(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    auto run = *parsed;
    std::ostringstream out;
    if (run.run(out) != app::Outcome::Passed) {
      state.SkipWithError(out.str().c_str());
      return;
    }
  }
}
BENCHMARK_CAPTURE(PlayThrough, level3, "level3.play")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayThrough, level4, "level4.play")->Unit(benchmark::kMillisecond);

// One frame of a room's view: a frame tick, then the whole tree drawn offscreen.
void RoomViewFrame(benchmark::State& state, const char* room) {
  stage::Runtime rt;
  app::Game game(rt, options(room));
  std::string error;
  if (!game.start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  rt.sched().runFor(1000);
  auto& st = rt.stage();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(st.stageWidth),
                                                        static_cast<int>(st.stageHeight), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!r) {
    state.SkipWithError("no software renderer");
    return;
  }
  {
    desktop::Renderer renderer(r);
    for (auto _ : state) {
      rt.sched().runFor(rt.sched().framePeriod());
      renderer.draw(st, desktop::ExactFit{});
      SDL_RenderPresent(r);
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK_CAPTURE(RoomViewFrame, level4, "level4")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
