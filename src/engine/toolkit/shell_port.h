// The rooms' one way to the shell. Every call a room, its clips or its puzzles make on the shell
// passes through a ShellPort, so tests can stand in for the shell and see its calls.
#pragma once
#include <memory>

namespace stage {
class DisplayObject;
}

namespace engine {

class ShellPort {
 public:
  virtual ~ShellPort() = default;
  // Whether the shell still holds `room` as its current room.
  virtual bool holds(const stage::DisplayObject* room) const = 0;
  virtual void showOphide(bool shown) = 0;  // the cover over the options button
  virtual void hideOptions() = 0;           // the options button, hidden at a level's end
  virtual void interAdFun() = 0;            // an interstitial advert request
  virtual void startClock(int level) = 0;   // tIdN := a repeating 1000 ms timerFuncN
  virtual void scoreFunc(int level) = 0;    // stops level N's clock, computes its score
  virtual void stopClock(int /*level*/) {}  // cancels tIdN
  virtual void incFunc() = 0;               // stores progress
  virtual bool showsLevelHost() const = 0;  // the shell's page is "addlevel"
  // Whether the level host shows level N: a room kept as the current room while the host runs
  // a downloaded level is not the level on show. Stand-ins that track no level say whether
  // the host is shown.
  virtual bool hostsLevel(int /*level*/) const { return showsLevelHost(); }
  virtual void showEscapePage() = 0;        // the shell goes to "escapepage" and stops
};

// The port rooms use: the one installed last (the program installs the game's shell, tests
// their stand-ins); a shell that holds no room until then.
ShellPort& shellPort();
// Installs a port; nullptr puts back the shell that holds no room.
void setShellPort(std::shared_ptr<ShellPort> port);

}  // namespace engine
