// escape: the game in a window, or headless under a play script.
//
// Exit codes: 0 a quit, or a script that passed; 1 a failed expectation; 2 a bad command line
// or a broken script; 3 the game could not start (broken art, no display, no window); 4 the
// script passed but its screenshot could not be written.
#include <SDL.h>

#include <iostream>

#include "device/doubles.h"
#include "device/services.h"
#include "game.h"
#include "options.h"
#include "playscript.h"
#include "stage/files.h"
#include "stage/runtime.h"
#include "stage/trace.h"

namespace {

constexpr int kCannotStart = 3, kNoScreenshot = 4;

// Without a display SDL falls back to a driver that shows nothing; a window run then would
// run unseen, so it is refused unless that driver was asked for by name.
bool haveDisplay(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = std::string("no display to open a window on: ") + SDL_GetError();
    return false;
  }
  const char* current = SDL_GetCurrentVideoDriver();
  std::string driver = current ? current : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    why = "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY), or play a script "
          "without one: escape --headless --script FILE";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto opts = app::parseOptions(argc, argv, error);
  if (!opts) {
    std::cerr << "escape: " << error << "\n" << app::usage();
    return 2;
  }
  if (opts->help) {
    std::cout << app::usage();
    return 0;
  }
  if (opts->version) {
    std::cout << app::version() << "\n";
    return 0;
  }
  stage::setTrace(opts->trace);
  if (!opts->headless && !haveDisplay(error)) {
    std::cerr << "escape: " << error << "\n";
    return kCannotStart;
  }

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
    return kCannotStart;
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
    if (outcome == app::Outcome::Passed) return kNoScreenshot;
  }
  return static_cast<int>(outcome);
}
