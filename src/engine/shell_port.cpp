#include "engine/shell_port.h"

namespace engine {

std::shared_ptr<ShellPort> makeGameShellPort();  // mainclass_port.cpp, or none below

namespace {

// Without a shell in the build, no room is ever the shell's current room.
class NoShell final : public ShellPort {
 public:
  bool holds(const stage::DisplayObject*) const override { return false; }
  void showOphide(bool) override {}
  void hideOptions() override {}
  void interAdFun() override {}
  void startClock(int) override {}
  void scoreFunc(int) override {}
  void incFunc() override {}
  bool showsLevelHost() const override { return false; }
  void showEscapePage() override {}
};

std::shared_ptr<ShellPort>& installed() {
  static std::shared_ptr<ShellPort> p;
  return p;
}

}  // namespace

#ifndef ESCAPE_ENGINE_HAS_SHELL
std::shared_ptr<ShellPort> makeGameShellPort() { return std::make_shared<NoShell>(); }
#endif

ShellPort& shellPort() {
  auto& p = installed();
  if (!p) p = makeGameShellPort();
  return *p;
}

void setShellPort(std::shared_ptr<ShellPort> port) { installed() = std::move(port); }

}  // namespace engine
