// Run settings from the command line, set by the program before the shell is made.
#pragma once
#include <optional>
#include <string>

namespace shell {

struct Config {
  std::optional<std::string> levelServer;  // overrides the build's level server base address
};

Config& config();

}  // namespace shell
