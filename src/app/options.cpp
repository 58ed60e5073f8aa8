#include "options.h"

#include <charconv>
#include <cstring>

namespace app {

const char* usage() {
  return "usage: escape [--window WxH] [--data-dir DIR] [--seed N] [--level-server URL]\n"
         "              [--art-dir DIR] [--root SYMBOL] [--trace]\n"
         "       escape --headless --script FILE [--screenshot FILE.png] [same options]\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  o.artDir = ESCAPE_ART_DIR;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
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
      o.levelServer = v;
    } else if (a == "--screenshot") {
      if (!value(v)) return std::nullopt;
      o.screenshot = v;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      std::uint64_t n = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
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
        ok = r1.ec == std::errc() && r2.ec == std::errc() && r1.ptr == v.data() + x &&
             r2.ptr == v.data() + v.size() && w > 0 && h > 0 && w <= 16384 && h <= 16384;
      }
      if (!ok) {
        error = "--window needs WIDTHxHEIGHT, not \"" + v + "\"";
        return std::nullopt;
      }
      o.window = std::make_pair(w, h);
    } else if (a == "--help" || a == "-h") {
      error = "";
      return std::nullopt;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  if (o.headless && o.script.empty()) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
