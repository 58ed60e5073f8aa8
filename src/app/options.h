// The command line of the escape program.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  std::string script;                      // --script FILE (headless)
  std::optional<std::pair<int, int>> window;  // --window WxH; full screen otherwise
  std::optional<std::string> dataDir;      // --data-dir DIR
  std::optional<std::uint64_t> seed;       // --seed N
  std::optional<std::string> levelServer;  // --level-server URL
  std::optional<std::string> screenshot;   // --screenshot FILE.png
  std::string artDir;                      // --art-dir DIR (default: defaultArtDir)
  bool trace = false;                      // --trace
  std::string root = "Mainclass";          // --root SYMBOL: what is put on the stage
  bool help = false;                       // --help: print the options and exit
  bool version = false;                    // --version: print the version and exit
};

// The smallest window the game's pages stay usable in.
inline constexpr int kMinWindowWidth = 320, kMinWindowHeight = 240;

// Parses argv; on a bad command line returns nullopt and sets `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
// The art beside an installed program (../share/escape/art from its folder) when it is there,
// else the build's art folder.
std::string defaultArtDir(const char* argv0);
// One line per option.
const char* usage();
const char* version();

}  // namespace app
