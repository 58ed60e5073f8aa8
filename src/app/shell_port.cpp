// The game's shell as the rooms' port.
#include "app/shell_port.h"

#include "engine/toolkit/shell_port.h"
#include "shell/mainclass.h"
#include "stage/display.h"

namespace app {

namespace {

// Passes each call on to the present shell. While there is none, actions do nothing and questions
// answer false.
class MainclassPort final : public engine::ShellPort {
  // Asked for anew at each call and not stored, so the port can be installed before the shell
  // exists.
  static shell::Mainclass* m() { return shell::Mainclass::instance(); }

 public:
  bool holds(const stage::DisplayObject* room) const override {
    return m() && m()->isCurrentRoom(room);
  }
  void showOphide(bool shown) override {
    if (m()) stage::show(m()->ophide(), shown);
  }
  void hideOptions() override {
    if (m()) stage::hide(m()->options());
  }
  void interAdFun() override {
    if (m()) m()->interAdFun();
  }
  void startClock(int level) override {
    if (m()) m()->startClock(level);
  }
  void stopClock(int level) override {
    if (m()) m()->stopClock(level);
  }
  void scoreFunc(int level) override {
    if (m()) m()->scoreFunc(level);
  }
  void incFunc() override {
    if (m()) m()->incFunc();
  }
  bool showsLevelHost() const override {
    return m() && m()->currentLabel() == shell::kAddLevel;
  }
  // showsLevelHost() must come first: it is also the null test for the m()->lev that follows.
  bool hostsLevel(int level) const override { return showsLevelHost() && m()->lev == level; }
  void showEscapePage() override {
    if (m()) m()->gotoAndStop(shell::kEscapePage);
  }
};

}  // namespace

// The port has no state of its own, so installing it again changes nothing for the rooms.
void installShellPort() { engine::setShellPort(std::make_shared<MainclassPort>()); }

}  // namespace app
