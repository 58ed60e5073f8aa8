// escape: the game in a window, or headless under a play script.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "game.h"
#include "options.h"
#include "playscript.h"
#include "stage/runtime.h"
#include "stage/trace.h"

namespace {

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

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
    auto text = readFile(opts->script);
    if (!text) {
      std::cerr << "escape: cannot read " << opts->script << "\n";
      return 2;
    }
    script = app::PlayScript::parse(*text, opts->script, error);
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
  auto outcome = script->run(std::cout);
  if (opts->screenshot && !game.screenshot(*opts->screenshot, error)) {
    std::cerr << "escape: " << error << "\n";
    if (outcome == app::Outcome::Passed) return 1;
  }
  return static_cast<int>(outcome);
}
