// Play scripts: a player's taps, waits and checks, one command a line, run against the live
// runtime on its virtual clock. See the README for the language.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "stage/display.h"

namespace app {

struct Command {
  int line = 0;
  std::string text;               // the line as written, for messages
  std::string verb;
  std::vector<std::string> args;  // quoted strings keep their quotes
};

enum class Outcome { Passed = 0, Failed = 1, Broken = 2 };

// Bounds of a script's numbers; past them a command would run for ever or cast a number out
// of range, so a script that goes past them is broken.
inline constexpr double kMaxWaitMs = 86400000;  // a day
inline constexpr double kMaxFrameCount = 1000000;
inline constexpr double kMaxCoordinate = 1000000;  // tapat, move and moveto offsets, either sign
inline constexpr std::size_t kMaxScriptBytes = 1u << 20;

class PlayScript {
 public:
  // Checks every line's command and arguments; nullopt and `error` (with the line) when one
  // is wrong.
  static std::optional<PlayScript> parse(std::string_view text, const std::string& name,
                                         std::string& error);

  // Downloads: whether any is pending, and moving them on (for `settle`).
  std::function<bool()> downloadsPending;
  std::function<void()> pollDownloads;
  // Fixes the random source from this point, as --seed does at start-up (for `seed N`).
  std::function<void(std::uint64_t)> reseed;

  Outcome run(std::ostream& out);
  const std::vector<Command>& commands() const { return cmds_; }

 private:
  std::string name_;
  std::vector<Command> cmds_;
};

// Reads PATH.prop: a display property, a dynamic property, a field, or a probe ("ads.shown").
// nullopt with `why` when the path or the property is not there.
std::optional<stage::Value> readProperty(std::string_view pathDotProp, std::string& why);
stage::DisplayObject* resolvePath(std::string_view path, std::string& why);
void dumpTree(const stage::DisplayObject& o, std::ostream& out, int depth = 0);

}  // namespace app
