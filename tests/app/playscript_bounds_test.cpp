// Play-script numbers past their bounds make a broken script, refused before anything runs:
// beyond them a wait or a frame count would run for ever, or a number would be cast out of range.
#include <gtest/gtest.h>

#include "app/playscript.h"

namespace {

std::string parseError(const std::string& line) {
  std::string error;
  auto s = app::PlayScript::parse(line, "t.play", error);
  return s ? "accepted" : error;
}

TEST(PlayScriptBounds, NumbersPastTheirBoundsAreRefused) {
  struct Case {
    const char* line;
    const char* error;
  } refused[] = {
      {"wait 1000000000000000000", "needs a whole number of ms from 0 to 86400000"},
      {"wait 86400001", "needs a whole number of ms from 0 to 86400000"},
      {"wait 1e300", "needs a whole number of ms from 0 to 86400000"},
      {"wait -1", "needs a whole number of ms from 0 to 86400000"},
      {"frames 1000000000", "needs a whole number from 0 to 1000000"},
      {"frames 1e18", "needs a whole number from 0 to 1000000"},
      {"frames 2.5", "needs a whole number from 0 to 1000000"},
      {"move 1e308 1e308", "needs two numbers from -1000000 to 1000000"},
      {"tapat 0 -1000001", "needs two numbers from -1000000 to 1000000"},
      {"moveto shell.a 0 1e7", "needs two numbers from -1000000 to 1000000 after the path"},
  };
  for (auto& c : refused) EXPECT_EQ(parseError(c.line), std::string("t.play:1: ") + c.error + ": " + c.line);
  for (const char* line : {"wait 86400000", "wait 0", "frames 1000000", "move -1000000 1000000",
                           "tapat 0.5 -0.5", "moveto shell.a 1000000 -1000000"})
    EXPECT_EQ(parseError(line), "accepted") << line;
}

}  // namespace
