// Frame ticks and tap dispatch on a tree of a few thousand objects.
#include <benchmark/benchmark.h>

#include <string>

#include "stage/runtime.h"

namespace {

// `n` placements of `symbol` named prefix0, prefix1 ..., spaced `step` apart along `axis`.
std::string row(const char* symbol, const char* prefix, int n, const char* axis, int step) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += std::string(i ? "," : "") + R"({"symbol": ")" + symbol + R"(", "name": ")" + prefix +
         std::to_string(i) + R"(", ")" + axis + R"(": )" + std::to_string(i * step) + "}";
  return s;
}

// 40 playing views of 10 panels of 10 boxes: 4,440 objects.
std::string art() {
  return R"({"symbols": {
    "root": {"children": [)" + row("view", "v", 40, "x", 30) + R"(]},
    "view": {"frames": 8, "children": [)" + row("panel", "p", 10, "y", 70) + R"(]},
    "panel": {"children": [)" + row("box", "b", 10, "x", 3) + R"(]},
    "box": {"kind": "clip", "rect": [0, 0, 20, 20]}
  }})";
}

struct Tree {
  stage::Runtime rt;
  Tree() {
    rt.addLibrary(stage::Library::parse(art(), "bench", "bench.json"));
    rt.stage().addChild(rt.create("root"));
    rt.sched().flush();
  }
};

void FrameTick(benchmark::State& state) {
  Tree t;
  for (auto _ : state) t.rt.sched().runFor(t.rt.sched().framePeriod());
}
BENCHMARK(FrameTick);

void TapDispatch(benchmark::State& state) {
  Tree t;
  int taps = 0;
  static constexpr char key = 0;
  auto& st = t.rt.stage();
  st.on(stage::Ev::Click, {&st, &key}, {}, [&](stage::Event&) { ++taps; });
  for (auto _ : state) {
    t.rt.input().pointerDown({600, 350});
    t.rt.input().pointerUp({600, 350});
  }
  benchmark::DoNotOptimize(taps);
}
BENCHMARK(TapDispatch);

}  // namespace

BENCHMARK_MAIN();
