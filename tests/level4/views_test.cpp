#include <sstream>

#include "fixture.h"
#include "stage/trace.h"

namespace level4test {

// The frame changes an entry makes, in order, read from the trace channel: "name from -> to"
// for every clip whose name is listed.
std::vector<std::string> entryMoves(Level4& t, const std::string& view,
                                    const std::vector<std::string>& clips) {
  t.room->showView("zoom11");
  ::testing::internal::CaptureStderr();
  stage::setTrace(true);
  t.room->showView(view);
  stage::setTrace(false);
  std::istringstream lines(::testing::internal::GetCapturedStderr());
  std::vector<std::string> moves;
  for (std::string line; std::getline(lines, line);) {
    const std::string tag = "[trace] frame ";
    if (line.rfind(tag, 0) != 0) continue;
    std::string move = line.substr(tag.size());
    std::string name = move.substr(0, move.find(' '));
    if (std::find(clips.begin(), clips.end(), name) != clips.end()) moves.push_back(move);
  }
  return moves;
}

// With every stage reached, each view sends its objects on in the order of its script, each
// object through its stages in turn, so it ends on the furthest.
TEST_F(Level4, EachViewRestoresItsObjectsInTheOrderOfItsScript) {
  for (auto* f : {"open1", "br1", "br2", "br3", "dr1", "dr2", "use6", "use7", "open3", "open4",
                  "open5", "open6", "pan8", "open7", "use11", "use12", "open10", "open11",
                  "use14", "use17", "open15", "use20", "use21", "ac", "pan2", "use19", "pan11",
                  "use1", "use2", "use3", "use4", "use5", "use9", "use13", "use18", "open16"})
    room->setFlag(f);
  struct Case {
    const char* view;
    std::vector<std::string> moves;
  } cases[] = {
      {"bg1",
       {"knife 1 -> 2",  "coinbox 1 -> 18", "box 1 -> 2",   "box 2 -> 4",     "redbox 1 -> 2",
        "redbox 2 -> 3", "redbox 3 -> 4",   "wheel 1 -> 5", "wheel 5 -> 6",   "wheel 6 -> 7",
        "pipe 1 -> 2",   "pipe 2 -> 3",     "pipe 3 -> 9",  "key1 1 -> 7",    "glass 1 -> 4",
        "well 1 -> 5",   "monkey 1 -> 10",  "parrot 1 -> 9", "clue 1 -> 3",   "engine1 1 -> 2",
        "wheel 1 -> 2",  "locker 1 -> 4",   "locker 4 -> 5", "woodin 1 -> 3", "woodin 3 -> 9",
        "woodin 9 -> 14"}},
      {"zoom6", {"gold 1 -> 4", "silver 1 -> 4", "coinbox 1 -> 18"}},
      {"zoom9", {"redbox 1 -> 2", "redbox 2 -> 3", "redbox 3 -> 4"}},
      {"zoom13", {"pipe 1 -> 2", "pipe 2 -> 3", "pipe 3 -> 9"}},
      {"zoom16", {"glass 1 -> 4", "engine1 1 -> 2"}},
      {"zoom23", {"locker 1 -> 4", "locker 4 -> 5"}},
      {"zoom25", {"parrot 1 -> 9", "clue 1 -> 3"}},
  };
  const std::vector<std::string> clips{"knife", "coinbox", "gold",  "silver", "box",
                                       "redbox", "wheel",  "pipe",  "key1",   "glass",
                                       "well",  "monkey",  "parrot", "clue",  "engine1",
                                       "locker", "woodin"};
  for (auto& c : cases) {
    if (std::string(c.view) == "bg1") room->setFlag("open6");
    EXPECT_EQ(entryMoves(*this, c.view, clips), c.moves) << c.view;
  }
}

}  // namespace level4test

namespace level4test {

// The room view hides the copy of each item taken; the coin box opens on both its views with
// the fifth coin only.
TEST_F(Level4, TheRoomViewShowsWhatIsTakenAndTheCoinBoxOpensWithTheFifthCoin) {
  for (int n : {3, 4, 13, 22, 24}) {
    const std::string copy = "thing" + std::to_string(n);
    go("bg1");
    EXPECT_TRUE(shown(copy)) << copy;
    room->setFlag("th" + std::to_string(n));
    EXPECT_TRUE(shown(copy)) << copy << " hides only at the next entry";
    go("bg1");
    EXPECT_FALSE(shown(copy)) << copy;
  }
  const char* coins[] = {"br1", "br2", "br3", "dr1", "dr2"};
  for (auto* view : {"bg1", "zoom6"}) {
    for (int k = 0; k < 5; ++k) {
      for (int j = 0; j < 5; ++j) room->setFlag(coins[j], j != k);
      go(view);
      EXPECT_EQ(frameOf("coinbox"), 1) << view << " without " << coins[k];
    }
    for (auto* f : coins) room->setFlag(f);
    go(view);
    EXPECT_EQ(frameOf("coinbox"), 18) << view;
  }
}

// The roads into the views besides the hotspots and Back: each control leads where it says,
// from the close-up and from the room view's copy alike.
TEST_F(Level4, EachControlLeadsToItsView) {
  struct Case {
    const char* view;
    std::vector<const char*> flags;
    const char* control;
    stage::Ms settle;
    const char* to;
  } cases[] = {
      {"zoom4", {}, "zs2", 0, "zoom5"},
      {"zoom16", {"use14"}, "glass.sa", 0, "zoom22"},
      {"bg1", {"use14"}, "glass.sa", 0, "zoom22"},
      {"zoom23", {"use19"}, "locker.ga", 0, "zoom24"},
      {"zoom25", {"use21"}, "clue.bg", 0, "zoom27"},
      {"bg1", {"ac", "pan2"}, "glass.engine.engine1.wheel.mv", 1200, "zoom31"},
  };
  for (auto& c : cases) {
    for (auto* f : c.flags) room->setFlag(f);
    go(c.view);
    wait(c.settle);
    ASSERT_TRUE(tap(c.control)) << c.view << " " << c.control;
    EXPECT_EQ(room->currentLabel(), c.to) << c.view << " " << c.control;
    for (auto* f : c.flags) room->setFlag(f, false);
  }
  EXPECT_TRUE(room->flag("pan7"));
}

}  // namespace level4test
