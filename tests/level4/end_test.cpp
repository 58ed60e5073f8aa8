#include "fixture.h"

namespace level4test {

// The level clock counts through the boat's 3 s sail; the end's calls come when the sail ends,
// and the level-complete page 400 ms after them.
TEST_F(Level4, TheLevelEndsWhenTheBoatHasSailed) {
  go("zoom31");
  EXPECT_FALSE(shown("back_btn"));
  wait(2989);
  EXPECT_EQ(shell->scores, 0);
  EXPECT_EQ(shell->optionsHidden, 0);
  wait(1);
  EXPECT_EQ(at("boat")->x(), 901.45);
  EXPECT_EQ(at("boat")->y(), 162.2);
  expectEndThenPage();
}

// A sail that ends after the player has left the level host keeps the level's score but shows
// no level-complete page; a room the shell no longer holds ends nothing.
TEST_F(Level4, ASailEndingAfterThePlayerLeftNeverChangesThePage) {
  struct Case {
    bool held, host;
    int scores;
  } cases[] = {{false, true, 0}, {true, false, 1}};
  for (auto& c : cases) {
    shell->scores = shell->escapes = 0;
    go("zoom31");
    shell->current = c.held ? room.get() : nullptr;
    shell->host = c.host;
    wait(3400);
    EXPECT_EQ(shell->scores, c.scores) << c.held << c.host;
    EXPECT_EQ(shell->escapes, 0) << c.held << c.host;
    shell->current = room.get();
    shell->host = true;
    go("bg1");
  }
}

}  // namespace level4test
