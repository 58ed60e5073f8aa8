#include "game.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "stage/art.h"

#ifdef ESCAPE_HAS_DEVICE
#include "device/services.h"
#include "device/setup.h"
#endif
#ifdef ESCAPE_HAS_DESKTOP
#include "desktop/desktop.h"
#endif
#ifdef ESCAPE_HAS_SHELL
#include "shell/config.h"
#endif

namespace app {

namespace fs = std::filesystem;

Game::~Game() {
#ifdef ESCAPE_HAS_DEVICE
  device::services() = {};
#endif
}

bool Game::start(std::string& error) {
  try {
    fs::path dir = opts_.artDir;
    rt_.addLibrary(stage::Library::load((dir / "shell.json").string(), "shell"));
    // A room's art: levelN.json, then the documents of the folder levelN/ in name order.
    for (int n = 1; n <= 10; ++n) {
      std::string name = "level" + std::to_string(n);
      fs::path f = dir / (name + ".json");
      if (!fs::exists(f)) continue;
      std::vector<std::string> docs{f.string()};
      std::vector<std::string> more;
      if (fs::is_directory(dir / name))
        for (auto& e : fs::directory_iterator(dir / name))
          if (e.path().extension() == ".json") more.push_back(e.path().string());
      std::sort(more.begin(), more.end());
      docs.insert(docs.end(), more.begin(), more.end());
      rt_.addLibrary(stage::Library::loadAll(docs, name));
    }
  } catch (const stage::ArtError& e) {
    error = std::string("broken art: ") + e.what();
    return false;
  }
#ifdef ESCAPE_HAS_DEVICE
  device::Options dopts{opts_.dataDir, opts_.seed};
#ifdef ESCAPE_HAS_DESKTOP
  device::services() = opts_.headless ? device::makeHeadlessServices(dopts)
                                      : desktop::makeDesktopServices(dopts);
#else
  device::services() = device::makeHeadlessServices(dopts);
#endif
  device::installProbes(rt_, device::services());
#endif
#ifdef ESCAPE_HAS_SHELL
  shell::config().levelServer = opts_.levelServer;
#endif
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
#ifdef ESCAPE_HAS_DESKTOP
  desktop::WindowOptions w;
  if (opts_.window) w.size = *opts_.window;
  return desktop::runWindow(rt_, w);
#else
  std::cerr << "escape: this build has no window; use --headless\n";
  return 3;
#endif
}

bool Game::screenshot(const std::string& path, std::string& error) {
#ifdef ESCAPE_HAS_DESKTOP
  if (desktop::saveScreenshot(rt_, path)) return true;
  error = "cannot write the screenshot " + path;
  return false;
#else
  error = "this build cannot take screenshots (" + path + ")";
  return false;
#endif
}

bool Game::downloadsPending() const {
#ifdef ESCAPE_HAS_DEVICE
  auto& http = device::services().http;
  return http && http->pending();
#else
  return false;
#endif
}

void Game::pollDownloads() {
#ifdef ESCAPE_HAS_DEVICE
  if (auto& http = device::services().http) http->poll();
#endif
}

}  // namespace app
