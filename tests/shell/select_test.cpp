// The level select: its page table, arrows, slides and the unlock loop.
#include "shell/select_pages.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

// Two levels share a page, so level 17 is on page (17 + 1) / 2 = 9. Pages lie 1000 apart, page 9
// at -8000, except that page 1 sits at 60 instead of 0. The arrow flags are next, then prev: next
// leads to lower pages and is off on page 1, prev leads to higher ones and is off on page 10.
TEST(SelectPages, LevelsPagesAndStripPositions) {
  struct Case { int lev, page; double x; shell::Arrows arrows; };
  const Case cases[] = {
      {1, 1, 60, {false, true}},      {2, 1, 60, {false, true}},      {3, 2, -1000, {true, true}},
      {4, 2, -1000, {true, true}},    {9, 5, -4000, {true, true}},    {12, 6, -5000, {true, true}},
      {15, 8, -7000, {true, true}},   {16, 8, -7000, {true, true}},   {17, 9, -8000, {true, true}},
      {18, 9, -8000, {true, true}},   {19, 10, -9000, {true, false}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(shell::pageOfLevel(c.lev), c.page) << "level " << c.lev;
    EXPECT_EQ(shell::stripX(c.page), c.x) << "page " << c.page;
    EXPECT_EQ(shell::pageAtX(c.x), c.page) << "x " << c.x;
    EXPECT_EQ(shell::arrowsFor(c.page), c.arrows) << "page " << c.page;
  }
  // Only exact resting positions have a page; a strip caught in mid-slide has none.
  for (double between : {0.0, 59.99, -500.0, -1000.5, -9000.01, -10000.0})
    EXPECT_FALSE(shell::pageAtX(between)) << between;
}

class Select : public ShellRun {
 protected:
  stage::Clip* strip() { return shell->findAs<stage::Clip>("coml.comlevel"); }
  // lev is set first because the page reads it on opening to choose where the strip rests.
  void enterSelect(int lev) {
    shell->lev = lev;
    shell->gotoAndStop("levelpage");
  }
  // False both for a hidden child and for one the current page lacks.
  bool shown(const char* n) { return shell->child(n) && shell->child(n)->visible(); }
  int buttonFrame(int n) {
    return dynamic_cast<stage::Clip*>(strip()->child("levl", n))->currentFrame();
  }
};

TEST_F(Select, OpensOnThePageOfTheCurrentLevel) {
  toTitle();
  struct Case { int lev; double x; bool next, prev; };
  for (auto c : {Case{17, -8000, true, true}, Case{18, -8000, true, true}, Case{19, -9000, true, false},
                 Case{1, 60, false, true}, Case{6, -2000, true, true}}) {
    enterSelect(c.lev);
    EXPECT_EQ(strip()->x(), c.x) << "lev " << c.lev;
    EXPECT_EQ(strip()->y(), shell::kStripY);
    EXPECT_EQ(shown("nextlevel"), c.next) << "lev " << c.lev;
    EXPECT_EQ(shown("prevlevel"), c.prev) << "lev " << c.lev;
    // Leaves the page so that the next enterSelect opens it afresh.
    shell->gotoAndStop("playPage");
  }
}

// Play overwrites lev with 15, whatever it was, so the strip opens on page 8.
TEST_F(Select, PlayAlwaysOpensThePageOfLevels15And16) {
  toTitle();
  shell->lev = 3;
  tap("play_btn");
  EXPECT_EQ(shell->currentLabel(), "levelpage");
  EXPECT_EQ(shell->lev, 15);
  EXPECT_EQ(strip()->x(), -7000);
}

// The pressed arrow in mid-slide must not queue or redirect: the strip still ends at 60. From
// there two presses reach page 3 at -2000, and seven more reach page 10 at -9000.
TEST_F(Select, ArrowsSlideOnePageAndIgnorePressesDuringTheSlide) {
  toTitle();
  enterSelect(3);  // page 2
  tap("nextlevel");  // toward page 1
  EXPECT_FALSE(shown("nextlevel"));  // set at the press
  EXPECT_TRUE(shown("prevlevel"));
  run(500);
  double mid = strip()->x();
  EXPECT_GT(mid, -1000);
  EXPECT_LT(mid, 60);
  tap("prevlevel");  // mid-slide: nothing
  run(500);
  EXPECT_EQ(strip()->x(), 60);
  tap("prevlevel");
  run(1000);
  tap("prevlevel");
  run(1000);
  EXPECT_EQ(strip()->x(), -2000);
  for (int i = 0; i < 7; ++i) {
    tap("prevlevel");
    // A full slide has to finish before the next press, or that press would be ignored.
    run(1000);
  }
  EXPECT_EQ(strip()->x(), -9000);
  EXPECT_FALSE(shown("prevlevel"));
  EXPECT_TRUE(shown("nextlevel"));
}

// Frame 2 is an open button, frame 1 a locked one. A count of 20 opens 19 because there are no
// more levels, and 15.5 is cut to 15. The shell is rebuilt for each case since the count is read
// at start-up.
TEST_F(Select, OpenLevelsFollowTheCount) {
  struct Case { double selectCnt; int open; };
  for (auto c : {Case{15, 15}, Case{16, 16}, Case{20, 19}, Case{15.5, 15}}) {
    store().set("selectCnt", c.selectCnt);
    shell.reset();
    rt.reset();
    start();
    enterSelect(1);
    for (int n = 1; n <= 19; ++n)
      EXPECT_EQ(buttonFrame(n), n <= c.open ? 2 : 1) << "selectCnt " << c.selectCnt << " level " << n;
  }
}

TEST_F(Select, AnOpenButtonHostsItsLevelALockedOneDoesNothing) {
  toTitle();
  enterSelect(15);
  tap("coml.comlevel.levl16");  // locked with 15 open
  EXPECT_EQ(shell->currentLabel(), "levelpage");
  EXPECT_EQ(shell->lev, 15);
  shell->gotoAndStop("playPage");
  // tap needs its button uncovered on the screen, so the page holding level 12 is opened through
  // its neighbour, level 11.
  enterSelect(11);
  tap("coml.comlevel.levl12");
  EXPECT_EQ(shell->lev, 12);
  EXPECT_EQ(shell->currentLabel(), "addlevel");
}

}  // namespace
}  // namespace shelltest
