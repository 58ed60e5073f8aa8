// Frame ticks and tap dispatch on a tree of a few thousand objects.
#include <benchmark/benchmark.h>

#include <string>

#include "stage/runtime.h"

namespace {

// 40 playing views of 10 panels of 10 boxes: 4,440 objects.
std::string art() {
  return R"({"symbols": {
    "root": {"children": [)" + [] {
    std::string s;
    for (int i = 0; i < 40; ++i)
      s += std::string(i ? "," : "") + R"({"symbol": "view", "name": "v)" + std::to_string(i) +
           R"(", "x": )" + std::to_string(i * 30) + "}";
    return s;
  }() + R"(]},
    "view": {"frames": 8, "children": [)" + [] {
    std::string s;
    for (int i = 0; i < 10; ++i)
      s += std::string(i ? "," : "") + R"({"symbol": "panel", "name": "p)" + std::to_string(i) +
           R"(", "y": )" + std::to_string(i * 70) + "}";
    return s;
  }() + R"(]},
    "panel": {"children": [)" + [] {
    std::string s;
    for (int i = 0; i < 10; ++i)
      s += std::string(i ? "," : "") + R"({"symbol": "box", "name": "b)" + std::to_string(i) +
           R"(", "x": )" + std::to_string(i * 3) + "}";
    return s;
  }() + R"(]},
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
