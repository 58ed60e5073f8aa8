// Level 3's room hosted by the game's own shell, reached through the game's port: the level end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell_port.h"
#include "device/doubles.h"
#include "device/services.h"
#include "engine/gen1/room.h"
#include "engine/toolkit/shell_port.h"
#include "levels/level3/register.h"
#include "rooms/kit.h"
#include "shell/config.h"
#include "shell/mainclass.h"
#include "shell/register.h"
#include "stage/runtime.h"

namespace {

// The game's shell on a runtime of its own, with device doubles, hosting level 3.
struct HostedLevel3 {
  std::shared_ptr<device::MemoryStores> stores = std::make_shared<device::MemoryStores>();
  std::unique_ptr<stage::Runtime> rt = std::make_unique<stage::Runtime>();
  std::shared_ptr<shell::Mainclass> shell;

  HostedLevel3() {
    device::services() = device::Services{stores,
                                          std::make_shared<device::RecordingAudio>(),
                                          std::make_shared<device::ScriptedHttp>(),
                                          std::make_shared<device::RecordingBrowser>(),
                                          nullptr,
                                          std::make_shared<device::FixedLifecycle>(),
                                          std::make_shared<device::ScriptedRandom>()};
    rt->addLibrary(stage::Library::load(std::string(ESCAPE_ART_DIR) + "/shell.json", "shell"));
    rt->addLibrary(roomkit::levelArt(3));
    app::installShellPort();
    shell::registerShell(rt->classes());
    levels::registerLevel3(rt->classes());
    shell = rt->createAs<shell::Mainclass>("Mainclass");
    rt->stage().addChild(shell);
    host(3);
  }
  ~HostedLevel3() {
    shell.reset();
    rt.reset();
    engine::setShellPort(nullptr);
    device::services() = {};
    shell::config() = {};
  }

  void run(stage::Ms ms) { rt->sched().runFor(ms); }
  void show(std::string_view page) { shell->gotoAndStop(std::string(page)); }
  // The level host with level n, reached from the level select as a level button does.
  void host(int n) {
    show(shell::kLevelPage);
    shell->lev = n;
    show(shell::kAddLevel);
    run(20);
  }
  engine::Room* room() { return dynamic_cast<engine::Room*>(shell->bgClip.get()); }
};

// Level 3 ends on "zoom51" after two seconds of play. Its score and progress are kept however
// the player has moved on meanwhile, but the level-complete page follows, and the options button
// is hidden, only while the host still shows level 3: a downloaded level keeps level 3's room as
// the shell's current room, and a late end of that room must not take over the level on show.
TEST(HostedRoom, TheLevelEndMovesOnlyTheHostThatStillShowsItsLevel) {
  enum Then { Stays, DownloadedLevelBefore, DownloadedLevelDuring, TitleDuring };
  struct Case {
    Then then;
    std::string_view pageAfter;
  } cases[] = {
      {Stays, shell::kEscapePage},
      {DownloadedLevelBefore, shell::kAddLevel},
      {DownloadedLevelDuring, shell::kAddLevel},
      {TitleDuring, shell::kPlayPage},
  };
  for (auto& c : cases) {
    HostedLevel3 h;
    auto* room = h.room();
    ASSERT_NE(room, nullptr);
    h.run(2000);
    if (c.then == DownloadedLevelBefore) h.host(15);
    room->showView("zoom51");
    if (c.then == DownloadedLevelDuring) h.host(15);
    if (c.then == TitleDuring) h.show(shell::kPlayPage);
    h.run(400);
    EXPECT_EQ(h.shell->currentLabel(), c.pageAfter) << c.then;
    EXPECT_EQ(h.shell->gameScore(3), 2500000) << c.then;
    EXPECT_EQ(h.stores->store("Keltrum")->flushed().at("gameScore3"), 2500000) << c.then;
    if (c.pageAfter == shell::kAddLevel) {
      ASSERT_NE(h.shell->options(), nullptr);
      EXPECT_TRUE(h.shell->options()->visible()) << c.then;
    }
  }
}

}  // namespace
