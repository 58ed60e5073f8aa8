#include "engine/toolkit/shell_port.h"

namespace engine {

namespace {

// Until the program installs its shell, no room is ever the shell's current room.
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

ShellPort& shellPort() {
  auto& p = installed();
  if (!p) p = std::make_shared<NoShell>();
  return *p;
}

void setShellPort(std::shared_ptr<ShellPort> port) { installed() = std::move(port); }

}  // namespace engine
