/*
 * Builds a run on a runtime that the caller owns and must keep alive as long as the Game. Starting
 * goes from art libraries to process-wide services, then shell configuration and classes, and
 * creates the root symbol last, once all of these are in place. The window, screenshot and
 * download calls work on what a successful start left behind.
 */
#include "game.h"

#include <algorithm>
#include <filesystem>

#include "stage/art.h"

#include "app/shell_port.h"
#include "desktop/desktop.h"
#include "device/services.h"
#include "device/setup.h"
#include "device/store.h"
#include "shell/config.h"

namespace app {

namespace fs = std::filesystem;

// The services are global to the process, so the end of one Game empties them for any other still
// alive.
Game::~Game() { device::services() = {}; }

// Broken art returns before the services are replaced; a missing root symbol is noticed only after
// they are installed.
bool Game::start(std::string& error) {
  try {
    fs::path dir = opts_.artDir;
    rt_.addLibrary(stage::Library::load((dir / "shell.json").string(), "shell"));
    // A room's art: levelN.json, then the documents of the folder levelN/ in name order.
    for (int n = 1; n <= 10; ++n) {
      std::string name = "level" + std::to_string(n);
      fs::path f = dir / (name + ".json");
      // Gaps in the numbering are allowed. Without level7.json the folder level7/ is not looked at
      // either.
      if (!fs::exists(f)) continue;
      std::vector<std::string> docs{f.string()};
      std::vector<std::string> more;
      if (fs::is_directory(dir / name))
        for (auto& e : fs::directory_iterator(dir / name))
          if (e.path().extension() == ".json") more.push_back(e.path().string());
      // A directory is listed in no fixed order, so sorting keeps the load order the same
      // everywhere. It compares characters, not numbers: 10.json comes before 2.json. levelN.json
      // itself stays first.
      std::sort(more.begin(), more.end());
      docs.insert(docs.end(), more.begin(), more.end());
      rt_.addLibrary(stage::Library::loadAll(docs, name));
    }
  } catch (const stage::ArtError& e) {
    error = std::string("broken art: ") + e.what();
    return false;
  } catch (const fs::filesystem_error& e) {  // a symbolic link loop, a folder that cannot be read
    error = "broken art: " + e.path1().string() + ": " + e.code().message();
    return false;
  }
  device::Options dopts{opts_.dataDir, opts_.seed};
  device::services() = opts_.headless ? device::makeHeadlessServices(dopts)
                                      : desktop::makeDesktopServices(dopts);
  // A data folder that takes no file is said once, now; the game plays on without saving.
  if (auto files = std::dynamic_pointer_cast<device::FileStores>(device::services().stores))
    files->checkWritable();
  device::installProbes(rt_, device::services());
  shell::config().levelServer = opts_.levelServer;
  installShellPort();
  registerClasses(rt_.classes());
  auto shell = rt_.create(opts_.root);
  if (!shell) {
    error = "the art has no " + opts_.root + " symbol";
    return false;
  }
  rt_.stage().addChild(shell);
  rt_.sched().flush();
  return true;
}

int Game::runWindow() {
  desktop::WindowOptions w;
  if (opts_.window) w.size = *opts_.window;
  return desktop::runWindow(rt_, w);
}

bool Game::screenshot(const std::string& path, std::string& error) {
  if (desktop::saveScreenshot(rt_, path, opts_.window)) return true;
  error = "cannot write the screenshot " + path;
  return false;
}

bool Game::downloadsPending() const {
  // Having no http service counts as nothing pending.
  auto& http = device::services().http;
  return http && http->pending();
}

void Game::pollDownloads() {
  if (auto& http = device::services().http) http->poll();
}

}  // namespace app
