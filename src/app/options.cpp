/*
 * Turns the command line into Options, or into nothing plus a message in the error string. One
 * pass runs from left to right, so a repeated option keeps its last value, and the first bad
 * argument ends the parse. Rules that tie options together wait until the pass is over, which lets
 * them be given in any order. The art folder is worked out before the pass, so --art-dir simply
 * replaces it.
 */
#include "options.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "device/http.h"

namespace app {

// The least window size is written out as text here, while parseOptions checks kMinWindowWidth and
// kMinWindowHeight; change them together.
const char* usage() {
  return "usage: escape [OPTION...]              play in a window (full screen unless --window)\n"
         "       escape --headless --script FILE [OPTION...]   play a script without a window\n"
         "  --window WxH          play in a window of W by H pixels (at least 320x240); headless, the screenshot's size\n"
         "  --data-dir DIR        keep progress in DIR/Keltrum.json\n"
         "  --seed N              seed the random source with N (0 or more)\n"
         "  --level-server URL    download levels 11 to 19 from this http or https address\n"
         "  --art-dir DIR         read the art from DIR\n"
         "  --root SYMBOL         put this art symbol on the stage instead of the game\n"
         "  --trace               print what the game does, line by line, on standard error\n"
         "  --headless            run without a window; needs --script\n"
         "  --script FILE         the play script a headless run follows\n"
         "  --screenshot FILE.png after a headless run, save the stage as a PNG\n"
         "  --help                print this and exit\n"
         "  --version             print the version and exit\n";
}

// Looks for installed art relative to the running program, taking shell.json as the sign that the
// folder is there, and otherwise falls back to the path built in as ESCAPE_ART_DIR.
std::string defaultArtDir(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // A bare command name was found through PATH and tells nothing about its folder, so only an
  // argv0 with a slash is used. On success absolute clears ec, which lets the next test pass;
  // otherwise ec stays set and the built-in path is returned.
  if (ec && argv0 && std::strchr(argv0, '/')) exe = fs::absolute(argv0, ec);
  if (!ec && !exe.empty()) {
    fs::path installed = exe.parent_path() / ESCAPE_INSTALLED_ART;
    if (fs::is_regular_file(installed / "shell.json", ec)) return installed.lexically_normal().string();
  }
  return ESCAPE_ART_DIR;
}

// The two literals are joined at compile time, so ESCAPE_VERSION must be a quoted string.
const char* version() { return "escape " ESCAPE_VERSION; }

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  o.artDir = defaultArtDir(argc > 0 ? argv[0] : nullptr);
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument whatever it looks like: "--script --trace" names a script called
    // --trace. It moves the loop's own i, so the value is not read again as an option.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--root") {
      if (!value(o.root)) return std::nullopt;
    } else if (a == "--art-dir") {
      if (!value(o.artDir)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) {
        error = "--data-dir needs a folder, not an empty path";
        return std::nullopt;
      }
      o.dataDir = v;
    } else if (a == "--level-server") {
      if (!value(v)) return std::nullopt;
      auto scheme = v.find("://");
      if (!device::httpAddress(v) || scheme + 3 >= v.size()) {
        error = "--level-server needs an http:// or https:// address, not \"" + v + "\"";
        return std::nullopt;
      }
      o.levelServer = v;
    } else if (a == "--screenshot") {
      if (!value(v)) return std::nullopt;
      o.screenshot = v;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // from_chars takes no minus sign for an unsigned type, so this test only gives negative
      // numbers a clearer message.
      if (v.starts_with('-')) {
        error = "--seed must not be negative, not \"" + v + "\"";
        return std::nullopt;
      }
      std::uint64_t n = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      // Parsing stops at the first character that is no digit, so the end must be checked too:
      // "12x" yields 12 but is refused. Empty text and numbers beyond 64 bits set ec.
      if (ec != std::errc() || p != v.data() + v.size()) {
        error = "--seed needs a whole number, not \"" + v + "\"";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      int w = 0, h = 0;
      auto x = v.find('x');
      bool ok = x != std::string::npos;
      if (ok) {
        auto r1 = std::from_chars(v.data(), v.data() + x, w);
        auto r2 = std::from_chars(v.data() + x + 1, v.data() + v.size(), h);
        // Both numbers must fill their side of the first x. "1280x720" splits at 4 and passes;
        // "640x480x2" fails, as the second number stops before the end.
        ok = r1.ec == std::errc() && r2.ec == std::errc() && r1.ptr == v.data() + x &&
             r2.ptr == v.data() + v.size() && w > 0 && h > 0 && w <= 16384 && h <= 16384;
      }
      if (!ok) {
        error = "--window needs WIDTHxHEIGHT, not \"" + v + "\"";
        return std::nullopt;
      }
      if (w < kMinWindowWidth || h < kMinWindowHeight) {
        error = "--window " + v + " is too small; the least is " + std::to_string(kMinWindowWidth) + "x" +
                std::to_string(kMinWindowHeight);
        return std::nullopt;
      }
      o.window = std::make_pair(w, h);
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  // Help and version skip the checks below, so "--headless --help" works without a script.
  if (o.help || o.version) return o;
  // An empty script name counts as none given.
  if (o.headless && o.script.empty()) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  if (o.screenshot && !o.headless) {
    error = "--screenshot is taken after a headless run; add --headless --script FILE";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
