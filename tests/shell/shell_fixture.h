// A run of the shell on a fresh runtime with device doubles: the shell's art, Mainclass on the
// stage, a virtual clock, and taps at the centre of a named object.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "device/doubles.h"
#include "shell/config.h"
#include "shell/mainclass.h"
#include "shell/register.h"
#include "stage/runtime.h"

namespace shelltest {

// Adverts whose readiness the test sets; counts what the shell asks.
class CountingAds : public device::Ads {
 public:
  void showBanner(const std::string& id) override { ++banners, bannerId = id; }
  bool isInterstitialReady() const override { return ready; }
  void showInterstitial() override { ++shown, ready = false; }
  void loadInterstitial(const std::string& id) override { ++loads, loadId = id; }
  bool ready = false;
  int banners = 0, shown = 0, loads = 0;
  std::string bannerId, loadId;
};

struct Doubles {
  std::shared_ptr<device::MemoryStores> stores = std::make_shared<device::MemoryStores>();
  std::shared_ptr<device::RecordingAudio> audio = std::make_shared<device::RecordingAudio>();
  std::shared_ptr<device::ScriptedHttp> http = std::make_shared<device::ScriptedHttp>();
  std::shared_ptr<device::RecordingBrowser> browser = std::make_shared<device::RecordingBrowser>();
  std::shared_ptr<CountingAds> ads = std::make_shared<CountingAds>();
  std::shared_ptr<device::FixedLifecycle> lifecycle = std::make_shared<device::FixedLifecycle>();
  std::shared_ptr<device::ScriptedRandom> random = std::make_shared<device::ScriptedRandom>();
  void install() {
    device::services() = device::Services{stores, audio, http, browser, ads, lifecycle, random};
  }
};

class ShellRun : public ::testing::Test {
 protected:
  Doubles dev;
  std::unique_ptr<stage::Runtime> rt;
  std::shared_ptr<shell::Mainclass> shell;

  void SetUp() override { dev.install(); }
  void TearDown() override {
    shell.reset();
    rt.reset();
    device::services() = {};
    shell::config() = {};
  }

  device::MemoryStore& store() { return *dev.stores->store("Keltrum"); }

  // Makes the runtime and the shell; the store may be filled before.
  void start() {
    rt = std::make_unique<stage::Runtime>();
    rt->addLibrary(stage::Library::load(std::string(ESCAPE_ART_DIR) + "/shell.json", "shell"));
    shell::registerShell(rt->classes());
    shell = rt->createAs<shell::Mainclass>("Mainclass");
    ASSERT_TRUE(shell);
    rt->stage().addChild(shell);
  }
  // Start-up, the preloader and the title page.
  void toTitle() {
    start();
    run(100 * 40 + 1000 + 200);
    ASSERT_EQ(shell->currentLabel(), "playPage");
  }
  void run(stage::Ms ms) { rt->sched().runFor(ms); }

  stage::DisplayObject* at(const std::string& path) {
    return path.empty() ? shell.get() : shell->find(path);
  }
  // Pointer down and up at the centre of `path`; fails when something else takes the tap.
  void tap(const std::string& path) { tapObj(at(path), path); }
  void tapObj(stage::DisplayObject* o, const std::string& path = "object") {
    ASSERT_TRUE(o) << path << " is not shown";
    stage::Point c = o->bounds().centre();
    auto* hit = rt->input().hitAt(c);
    ASSERT_TRUE(hit == o || (dynamic_cast<stage::Container*>(o) &&
                             static_cast<stage::Container*>(o)->contains(hit)))
        << path << " is covered by " << (hit ? hit->name() + " (" + hit->symbolName() + ")" : "nothing");
    rt->input().pointerDown(c);
    rt->input().pointerUp(c);
  }
  // Level n's host, as a level button shows it; its room made or its download started.
  void enterLevel(int n) {
    shell->lev = n;
    shell->gotoAndStop("addlevel");
    run(0);
  }
  // Seconds counted now for level n, read after `ms` more.
  int countAfter(int n, stage::Ms ms) {
    int before = shell->timeCount(n);
    run(ms);
    return shell->timeCount(n) - before;
  }
};

}  // namespace shelltest
