// The whole game headless: start-up to the title page, a level's play-through, and frames as a
// player gets them: a tick and a draw of the whole stage into a target of the stage's size, in
// the software renderer that screenshots and machines without a GPU use.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/game.h"
#include "app/playscript.h"
#include "desktop/canvas.h"
#include "desktop/offscreen.h"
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

// A play-through script, or its lines up to and including the first that holds `upTo`.
std::optional<app::PlayScript> script(const char* file, const char* upTo, std::string& error) {
  std::ifstream in(std::string(ESCAPE_SOURCE_DIR) + "/tests/play/" + file);
  std::string text, line;
  bool reached = !upTo;
  while (std::getline(in, line)) {
    text += line + "\n";
    if (upTo && line.find(upTo) != std::string::npos) {
      reached = true;
      break;
    }
  }
  if (!reached) {
    error = std::string(file) + " has no line with " + upTo;
    return std::nullopt;
  }
  return app::PlayScript::parse(text, file, error);
}

// A headless game; failures are reported through `error`.
struct Run {
  stage::Runtime rt;
  app::Game game{rt, options()};
  bool start(std::string& error) { return game.start(error); }
  bool play(app::PlayScript s, std::string& error) {
    std::ostringstream out;
    if (s.run(out) == app::Outcome::Passed) return true;
    error = out.str();
    return false;
  }
};

// A target of the stage's size, as screenshots draw into.
struct Target : desktop::Offscreen {
  SDL_Renderer* r;
  explicit Target(const stage::Stage& st)
      : Offscreen(static_cast<int>(st.stageWidth), static_cast<int>(st.stageHeight)), r(renderer()) {}
};

// Each iteration one tick, then the whole stage drawn again from nothing.
void fullFrames(benchmark::State& state, stage::Runtime& rt) {
  Target t(rt.stage());
  if (!t.r) {
    state.SkipWithError("no software renderer");
    return;
  }
  desktop::Renderer renderer(t.r, t.surface());
  for (auto _ : state) {
    rt.sched().runFor(rt.sched().framePeriod());
    renderer.invalidate();
    renderer.draw(rt.stage(), desktop::ExactFit{});
    SDL_RenderPresent(t.r);
  }
  // Pixels written by opaque fills and blended by see-through ones, in targets' worth.
  double target = static_cast<double>(rt.stage().stageWidth * rt.stage().stageHeight);
  state.counters["filled"] = static_cast<double>(renderer.painted().filled) / target;
  state.counters["blended"] = static_cast<double>(renderer.painted().blended) / target;
}

void StartupToTitle(benchmark::State& state) {
  for (auto _ : state) {
    Run run;
    std::string error;
    if (!run.start(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    // The preloader needs at least 100 frames, then one second.
    run.rt.sched().runFor(5200);
    auto* shell = dynamic_cast<stage::Clip*>(run.rt.findRoot("shell"));
    if (!shell || shell->currentLabel() != "playPage") {
      state.SkipWithError("the title page was not reached");
      return;
    }
  }
}
BENCHMARK(StartupToTitle)->Unit(benchmark::kMillisecond);

// A play-through script, from the title page to the level-complete page.
void PlayThrough(benchmark::State& state, const char* file) {
  std::string error;
  auto parsed = script(file, nullptr, error);
  if (!parsed) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    Run run;
    if (!run.start(error) || !run.play(*parsed, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
}
BENCHMARK_CAPTURE(PlayThrough, level3, "level3.play")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayThrough, level4, "level4.play")->Unit(benchmark::kMillisecond);

// The CPU time of the process so far, in seconds, as the benchmark's own CPU time counts it.
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The same play-through with the stage drawn after every tick, as a window draws it: only what
// changed. Counters, all means over the frames drawn:
//   per_frame  the whole run (start-up and art loading, preloader, play) over every frame drawn;
//   play_frame the run from the first frame that shows the title page to the end of the script,
//              over the frames drawn in that time: a frame of play, ticks and drawing;
//   drawing    the time in the renderer alone (by the wall clock), over every frame drawn;
//   painted    the share of the target painted.
void PlayThroughDrawn(benchmark::State& state, const char* file) {
  std::string error;
  auto parsed = script(file, nullptr, error);
  if (!parsed) {
    state.SkipWithError(error.c_str());
    return;
  }
  double frames = 0, pixels = 0, playFrames = 0, playTime = 0, drawTime = 0;
  for (auto _ : state) {
    Run run;
    if (!run.start(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    auto* shell = dynamic_cast<stage::Clip*>(run.rt.findRoot("shell"));
    if (!shell) {
      state.SkipWithError("no shell");
      return;
    }
    auto& st = run.rt.stage();
    Target t(st);
    if (!t.r) {
      state.SkipWithError("no software renderer");
      return;
    }
    double playFrom = -1;
    {
      desktop::Renderer renderer(t.r, t.surface());
      run.rt.onRender = [&] {
        if (playFrom < 0 && shell->currentLabel() == "playPage") playFrom = cpuSeconds();
        auto before = std::chrono::steady_clock::now();
        renderer.draw(st, desktop::ExactFit{});
        SDL_RenderPresent(t.r);
        drawTime += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        ++frames;
        if (playFrom >= 0) ++playFrames;
        pixels += static_cast<double>(renderer.painted().pixels);
      };
      if (!run.play(*parsed, error)) {
        state.SkipWithError(error.c_str());
        return;
      }
      run.rt.onRender = nullptr;
    }
    if (playFrom < 0) {
      state.SkipWithError("the title page was never drawn");
      return;
    }
    playTime += cpuSeconds() - playFrom;
  }
  state.counters["per_frame"] =
      benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  auto seconds = [](double s) { return benchmark::Counter(s, benchmark::Counter::kDefaults, benchmark::Counter::kIs1000); };
  state.counters["play_frame"] = seconds(playFrames > 0 ? playTime / playFrames : 0);
  state.counters["drawing"] = seconds(frames > 0 ? drawTime / frames : 0);
  state.counters["painted"] = frames > 0 ? pixels / frames / (1280.0 * 768.0) : 0;
}
BENCHMARK_CAPTURE(PlayThroughDrawn, level3, "level3.play")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayThroughDrawn, level4, "level4.play")->Unit(benchmark::kMillisecond);

// The same play-through shown as the window shows it: after every tick the stage painted in
// memory, the changed areas uploaded and the picture presented, on a window renderer that is
// either a software one on a surface of the stage's size ("software", no display needed) or
// the renderer SDL gives a hidden window of that size ("window", skipped without a display).
// Counters, means over the frames drawn: per_frame the whole run; drawing (wall clock) the
// painting, uploading and presenting alone.
void PlayThroughWindow(benchmark::State& state, const char* file, bool window) {
  std::string error;
  auto parsed = script(file, nullptr, error);
  if (!parsed) {
    state.SkipWithError(error.c_str());
    return;
  }
  struct Video {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ~Video() {
      if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  } video;
  if (window && !video.ok) {
    state.SkipWithError("no display for a window");
    return;
  }
  double frames = 0, drawTime = 0;
  for (auto _ : state) {
    Run run;
    if (!run.start(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    auto& st = run.rt.stage();
    const int w = static_cast<int>(st.stageWidth), h = static_cast<int>(st.stageHeight);
    std::optional<desktop::Offscreen> surface;
    SDL_Window* win = nullptr;
    SDL_Renderer* r = nullptr;
    if (window) {
      win = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
      r = win ? SDL_CreateRenderer(win, -1, 0) : nullptr;
    } else {
      r = surface.emplace(w, h).renderer();
    }
    if (!r) {
      state.SkipWithError(SDL_GetError());
      if (win) SDL_DestroyWindow(win);
      return;
    }
    {
      desktop::Canvas canvas(r);
      run.rt.onRender = [&] {
        auto before = std::chrono::steady_clock::now();
        if (canvas.paint(st)) canvas.present(false);
        drawTime += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        ++frames;
      };
      bool played = run.play(*parsed, error);
      run.rt.onRender = nullptr;
      if (!played) state.SkipWithError(error.c_str());
    }
    if (win) {
      SDL_DestroyRenderer(r);
      SDL_DestroyWindow(win);
    }
  }
  state.counters["per_frame"] =
      benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["drawing"] =
      benchmark::Counter(frames > 0 ? drawTime / frames : 0, benchmark::Counter::kDefaults, benchmark::Counter::kIs1000);
}
BENCHMARK_CAPTURE(PlayThroughWindow, level3_software, "level3.play", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayThroughWindow, level3_window, "level3.play", true)->Unit(benchmark::kMillisecond);

// One opaque fill of the whole target, drawn by the renderer that draws the frames: the floor
// that every frame is held against.
void FullScreenFill(benchmark::State& state) {
  stage::Stage st;
  auto backdrop = std::make_shared<stage::Shape>();
  backdrop->fills().push_back({{0, 0, st.stageWidth, st.stageHeight}, {}, 0x004080FF});
  st.addChild(backdrop);
  Target t(st);
  if (!t.r) {
    state.SkipWithError("no software renderer");
    return;
  }
  desktop::Renderer renderer(t.r, t.surface());
  for (auto _ : state) {
    renderer.invalidate();
    renderer.draw(st, desktop::ExactFit{});
    SDL_RenderPresent(t.r);
  }
}
BENCHMARK(FullScreenFill)->Unit(benchmark::kMillisecond);

// A level's state as a player reaches it through its play-through: one tick, then the whole
// stage drawn again from nothing (shell, room, panels, covers and adverts).
void InGameFrame(benchmark::State& state, const char* file, const char* upTo) {
  Run run;
  std::string error;
  auto parsed = script(file, upTo, error);
  if (!parsed || !run.start(error) || !run.play(*parsed, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  fullFrames(state, run.rt);
}
BENCHMARK_CAPTURE(InGameFrame, level3_room, "level3.play", R"(expect room.view == "bg1")")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InGameFrame, level3_zoom19_advert, "level3.play", "expect ads.shown == 2")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InGameFrame, level4_room, "level4.play", R"(expect room.view == "bg1")")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InGameFrame, level4_panel, "level4.play", "expect shell.ophide.visible == true")
    ->Unit(benchmark::kMillisecond);

// One frame of a room's view on its own: a frame tick, then the whole tree drawn offscreen.
void RoomViewFrame(benchmark::State& state, const char* room) {
  stage::Runtime rt;
  app::Game game(rt, options(room));
  std::string error;
  if (!game.start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  rt.sched().runFor(1000);
  fullFrames(state, rt);
}
BENCHMARK_CAPTURE(RoomViewFrame, level4, "level4")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
