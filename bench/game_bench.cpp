// The whole game headless: start-up to the title page.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "stage/clip.h"

namespace {

void StartupToTitle(benchmark::State& state) {
  for (auto _ : state) {
    stage::Runtime rt;
    app::Options o;
    o.headless = true;
    o.artDir = ESCAPE_ART_DIR;
    o.seed = 1;
    app::Game game(rt, o);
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

}  // namespace

BENCHMARK_MAIN();
