// Frame ticks, tap dispatch and bounds on trees of the stage, timeline-made and code-made.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "stage/clip.h"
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

// ---- Cost per object in three tree shapes, grown by code ------------------------------------
// wide: one container of n boxes; deep: a chain of n clips, each with a box of its own; flat:
// n/10 containers of ten boxes. Each is timed for a frame tick (a playing clip at the root moves
// every tick, so the pointer's roll-over chain is found again), a tap whose hit test passes over
// every object, and the bounds of every object after a move (as a renderer asks for its boxes).

enum Shape { Wide, Deep, Flat };
constexpr int kPerContainer = 10;

std::shared_ptr<stage::Clip> clip() { return std::make_shared<stage::Clip>(); }

void box(stage::DisplayObject& o, double x, double y) {
  o.setPos(x, y);
  o.fills().push_back({{0, 0, 10, 10}, {}, 0x808080FF});
}

// Boxes stand in a grid 20 units apart, the first at the top left; a tap at (5, 5) hits the first
// box only, which every shape puts bottom-most (deep: the root's own box, under the whole chain).
struct Grown {
  stage::Runtime rt;
  std::vector<stage::DisplayObject*> all;
  Grown(Shape shape, int n) {
    rt.addLibrary(stage::Library::parse(R"({"symbols": {"ticker": {"frames": 2}}})", "bench", "bench.json"));
    auto root = std::dynamic_pointer_cast<stage::Clip>(rt.create("ticker"));
    rt.stage().addChild(root);
    rt.sched().flush();
    root->play();
    auto cell = [](int i) { return std::pair<double, double>{100 + 20.0 * (i % 50), 100 + 20.0 * (i / 50)}; };
    int made = 0;
    if (shape == Deep) {
      stage::Container* at = root.get();
      box(*root, 0, 0);
      for (made = 1; made < n; ++made) {
        auto c = clip();
        box(*c, made == 1 ? 100 : 0.001, 0);
        auto* raw = c.get();
        at->addChild(c);
        at = raw;
      }
    } else if (shape == Wide) {
      for (; made < n; ++made) {
        auto s = std::make_shared<stage::Shape>();
        auto [x, y] = cell(made);
        box(*s, x - 100, y - 100);
        root->addChild(s);
      }
    } else {
      for (int g = 0; made < n; ++g) {
        auto c = clip();
        root->addChild(c);
        ++made;
        for (int k = 0; k < kPerContainer - 1 && made < n; ++k, ++made) {
          auto s = std::make_shared<stage::Shape>();
          auto [x, y] = cell(g * (kPerContainer - 1) + k);
          box(*s, x - 100, y - 100);
          c->addChild(s);
        }
      }
    }
    walk(*root);
    rt.input().pointerMove(kTap);
  }
  static constexpr stage::Point kTap{5, 5};
  void walk(stage::DisplayObject& o) {
    all.push_back(&o);
    if (auto* c = dynamic_cast<stage::Container*>(&o))
      for (auto& k : c->children()) walk(*k);
  }
};

void perObject(benchmark::State& state, std::size_t n) {
  state.counters["per_object"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

void ShapeTick(benchmark::State& state) {
  Grown g(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) g.rt.sched().runFor(g.rt.sched().framePeriod());
  perObject(state, g.all.size());
}

void ShapeTap(benchmark::State& state) {
  Grown g(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
  int taps = 0;
  static constexpr char key = 0;
  auto& st = g.rt.stage();
  st.on(stage::Ev::Click, {&st, &key}, {}, [&](stage::Event& e) { taps += e.target != &st; });
  for (auto _ : state) {
    g.rt.input().pointerDown(Grown::kTap);
    g.rt.input().pointerUp(Grown::kTap);
  }
  if (taps == 0) state.SkipWithError("the taps reached nothing");
  perObject(state, g.all.size());
}

void ShapeBounds(benchmark::State& state) {
  Grown g(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
  auto* root = g.all.front();
  double x = 0;
  for (auto _ : state) {
    root->setX(x = 1 - x);  // a change to the tree before each frame's boxes
    for (auto* o : g.all) benchmark::DoNotOptimize(o->bounds(o));
  }
  perObject(state, g.all.size());
}

void shapes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"shape", "n"});
  for (int shape : {Wide, Deep, Flat})
    for (int n : {100, 1000, 10000}) b->Args({shape, n});
}
BENCHMARK(ShapeTick)->Apply(shapes);
BENCHMARK(ShapeTap)->Apply(shapes);
BENCHMARK(ShapeBounds)->Apply(shapes);

}  // namespace

BENCHMARK_MAIN();
