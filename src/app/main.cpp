// escape: the game in a window, or headless under a play script.
#include <iostream>

#include "device/doubles.h"
#include "device/services.h"
#include "game.h"
#include "options.h"
#include "playscript.h"
#include "stage/files.h"
#include "stage/runtime.h"
#include "stage/trace.h"

int main(int argc, char** argv) {
  std::string error;
  auto opts = app::parseOptions(argc, argv, error);
  if (!opts) {
    if (!error.empty()) std::cerr << "escape: " << error << "\n";
    std::cerr << app::usage();
    return 2;
  }
  stage::setTrace(opts->trace);

  // A broken script is refused before the game starts.
  std::optional<app::PlayScript> script;
  if (opts->headless) {
    std::string text, why;
    auto read = stage::readRegularFile(opts->script, text, why, app::kMaxScriptBytes);
    if (read != stage::FileRead::Done) {
      std::cerr << "escape: cannot read the script " << opts->script << ": "
                << (read == stage::FileRead::Missing ? "it is not there" : why) << "\n";
      return 2;
    }
    script = app::PlayScript::parse(text, opts->script, error);
    if (!script) {
      std::cerr << error << "\n";
      return 2;
    }
  }

  stage::Runtime runtime;
  app::Game game(runtime, *opts);
  if (!game.start(error)) {
    std::cerr << "escape: " << error << "\n";
    return 3;
  }
  if (!opts->headless) return game.runWindow();

  script->downloadsPending = [&] { return game.downloadsPending(); };
  script->pollDownloads = [&] { game.pollDownloads(); };
  script->reseed = [](std::uint64_t n) {
    device::services().random = std::make_shared<device::SeededRandom>(n);
  };
  auto outcome = script->run(std::cout);
  if (opts->screenshot && !game.screenshot(*opts->screenshot, error)) {
    std::cerr << "escape: " << error << "\n";
    if (outcome == app::Outcome::Passed) return 1;
  }
  return static_cast<int>(outcome);
}
