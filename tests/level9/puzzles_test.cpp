// Level 9's puzzles: the dial locks on their art's start frames, the nine-dial lock's gate and
// wrap, the effect that follows success, and the ring puzzle's timing and judgement.
#include "fixture.h"
#include "levels/level9/puzzles/puzzles.h"

namespace level9test {

namespace {

struct Lock {
  const char* parent;
  const char* view;
  const char* name;
  std::vector<int> start;  // as the art draws the dials
  int frames;
  std::vector<int> answer;
  const char* opens;
};

const Lock kLocks[] = {
    {"zoom7", "zoom8", "sop1", {1, 2, 1}, 3, {2, 1, 3}, "open1"},
    {"zoom11", "zoom13", "sop2", {1, 1, 5, 1, 20, 6, 19, 4, 13}, 26, {2, 1, 6, 2, 21, 7, 20, 5, 14},
     "open2"},
    {"zoom14", "zoom15", "sop3", {1, 8, 4, 2}, 9, {6, 9, 5, 3}, "open3"},
    {"zoom26", "zoom28", "sop4", {1, 4, 3, 2}, 4, {2, 1, 4, 3}, "open4"},
};

}  // namespace

struct Puzzles : Level9 {
  // Every gate of the locks and the ring puzzle holds.
  void openGates() {
    room->setFlag("use2");
    room->setFlag("open10");
    room->setFlag("use8");
    state(3)->gotoAndStop(2);
    state(4)->gotoAndStop(2);
  }
  void enter(const Lock& l) {
    go(l.parent);
    room->showView(l.view);
    wait(100);
  }
  std::string dial(const Lock& l, std::size_t k) {
    return std::string(l.name) + ".s" + std::to_string(k + 1);
  }
  // Turns every dial of the lock onto its answer; the last tap is the one that can solve.
  void dialAnswer(const Lock& l) {
    for (std::size_t k = 0; k < l.answer.size(); ++k)
      while (frameOf(dial(l, k)) != l.answer[k]) press(dial(l, k));
  }
};

TEST_F(Puzzles, EachLockStartsOnItsArtAndWrapsAfterItsLastSymbol) {
  for (const Lock& l : kLocks) {
    renew();
    enter(l);
    for (std::size_t k = 0; k < l.start.size(); ++k)
      EXPECT_EQ(frameOf(dial(l, k)), l.start[k]) << l.name << " s" << k + 1;
    const std::string first = dial(l, 0);
    clip(first)->gotoAndStop(l.frames);
    press(first);
    EXPECT_EQ(frameOf(first), 1) << l.name;
  }
}

TEST_F(Puzzles, ATapInTheFirst100MsDoesNothing) {
  const Lock& l = kLocks[1];
  go(l.parent);
  room->showView(l.view);
  wait(50);
  press(dial(l, 0));
  EXPECT_EQ(frameOf(dial(l, 0)), l.start[0]);
  wait(50);
  press(dial(l, 0));
  EXPECT_EQ(frameOf(dial(l, 0)), l.start[0] + 1);
}

// The advert comes at the solving tap; flag, release and the move to the parent view 300 ms
// later.
TEST_F(Puzzles, SuccessAsksForAnAdvertAtOnceAndActs300MsLater) {
  for (const Lock& l : kLocks) {
    renew();
    openGates();
    give(3);
    enter(l);
    const int ads = shell->ads;
    dialAnswer(l);
    EXPECT_EQ(shell->ads, ads + 1) << l.name;
    EXPECT_FALSE(room->flag(l.opens)) << l.name;
    wait(299);
    EXPECT_EQ(view(), l.view) << l.name;
    wait(1);
    EXPECT_TRUE(room->flag(l.opens)) << l.name;
    EXPECT_EQ(view(), l.parent) << l.name;
    EXPECT_FALSE(shown("zss1")) << l.name;  // the parent's button is spent
    // Only the casket's lock releases item 3.
    EXPECT_EQ(room->holds(3), std::string(l.name) != "sop3") << l.name;
  }
}

// With every dial on its answer but its gate shut (item 15 not used, the boat not sailed, item
// 3 not inspected, item 8 not used) a lock does nothing.
TEST_F(Puzzles, NoLockOpensBeforeItsGate) {
  for (const Lock& l : kLocks) {
    renew();
    enter(l);
    dialAnswer(l);
    wait(300);
    EXPECT_EQ(shell->ads, 0) << l.name;
    EXPECT_FALSE(room->flag(l.opens)) << l.name;
    EXPECT_EQ(view(), l.view) << l.name;
  }
}

// The nine-dial lock holds shut while the boat has not sailed, even with every dial on its
// answer; the first tap that brings them back onto it with the gate set opens it.
TEST_F(Puzzles, TheNineDialLockWaitsForItsGate) {
  const Lock& l = kLocks[1];
  enter(l);
  dialAnswer(l);
  EXPECT_FALSE(shell->ads);
  wait(300);
  EXPECT_FALSE(room->flag("open2"));
  room->setFlag("open10");
  for (int t = 0; t < l.frames; ++t) press(dial(l, 4));
  EXPECT_EQ(frameOf(dial(l, 4)), 21);
  wait(300);
  EXPECT_TRUE(room->flag("open2"));
  EXPECT_EQ(view(), "zoom11");
}

// Left within the 300 ms, the effect still acts in full: the room goes back to the parent view.
// A room already standing there is not entered again, so the container opens at the next entry.
TEST_F(Puzzles, TheEffectOutlivesItsViewAndSparesAParentViewAlreadyShown) {
  openGates();
  const Lock& l = kLocks[0];
  enter(l);
  dialAnswer(l);
  room->showView("zoom3");
  wait(300);
  EXPECT_TRUE(room->flag("open1"));
  EXPECT_EQ(view(), "zoom7");
  EXPECT_EQ(frameOf("chest"), 2);

  renew();
  openGates();
  enter(l);
  dialAnswer(l);
  press("back_btn");
  ASSERT_EQ(view(), "zoom7");
  const auto stack = room->backarray.items();
  wait(300);
  EXPECT_TRUE(room->flag("open1"));
  EXPECT_EQ(frameOf("chest"), 1);
  EXPECT_EQ(room->backarray.items(), stack);  // the view was not entered again
  go("zoom7");
  EXPECT_EQ(frameOf("chest"), 2);
}

// ---- The rings --------------------------------------------------------------------------

struct RingPuzzle : Puzzles {
  levels::l9::Rings* rings() { return room->findAs<levels::l9::Rings>("sop5"); }
  stage::Clip* anim(int k) { return rings()->ring(k); }
  void enterRings() {
    go("zoom21");
    room->showView("zoom22");
    wait(100);
  }
  // Ring k's animation running on frame f when the finger lands.
  void tapAt(int k, int f) {
    anim(k)->gotoAndPlay(f);
    press("sop5.cir.s" + std::to_string(k));
  }
};

TEST_F(RingPuzzle, EachRingLocksOnlyInsideItsWindow) {
  struct Case {
    int ring, frame;
    bool locks;
  } cases[] = {{1, 5, false}, {1, 6, true}, {1, 9, true}, {1, 10, false}, {2, 1, true},
               {2, 8, true},  {2, 9, false}, {3, 51, false}, {3, 52, true}, {3, 57, true},
               {3, 58, false}, {4, 29, false}, {4, 30, true}, {4, 36, true}, {4, 37, false}};
  state(4)->gotoAndStop(2);
  for (auto& c : cases) {
    go("zoom21");
    room->showView("zoom22");
    wait(100);
    tapAt(c.ring, c.frame);
    EXPECT_EQ(rings()->locked(c.ring), c.locks) << c.ring << "@" << c.frame;
    EXPECT_FALSE(anim(c.ring)->isPlaying()) << c.ring << "@" << c.frame;
    EXPECT_EQ(anim(c.ring)->currentFrame(), c.frame);
  }
}

TEST_F(RingPuzzle, BeforeItem4IsInspectedTapsChangeNothing) {
  enterRings();
  tapAt(1, 7);
  EXPECT_FALSE(rings()->locked(1));
  EXPECT_TRUE(anim(1)->isPlaying());
}

// A miss plays on 300 ms after its tap; a second tap before then misses again and schedules its
// own restart; a locked ring stays stopped whatever restart falls due later.
TEST_F(RingPuzzle, AMissedRingRunsOn300MsAfterItsTap) {
  state(4)->gotoAndStop(2);
  enterRings();
  tapAt(1, 2);
  wait(100);
  press("sop5.cir.s1");  // stopped on frame 2: a miss again
  EXPECT_EQ(anim(1)->currentFrame(), 2);
  wait(199);
  EXPECT_FALSE(anim(1)->isPlaying());
  wait(1);
  EXPECT_TRUE(anim(1)->isPlaying());
  tapAt(1, 7);  // locked before the second restart falls due
  wait(100);
  EXPECT_TRUE(rings()->locked(1));
  EXPECT_FALSE(anim(1)->isPlaying());
  EXPECT_EQ(anim(1)->currentFrame(), 7);
}

TEST_F(RingPuzzle, FourLockedRingsSolveIt) {
  give(4);
  give(9);
  state(4)->gotoAndStop(2);
  enterRings();
  tapAt(1, 7);
  tapAt(2, 3);
  tapAt(3, 55);
  EXPECT_EQ(shell->ads, 0);
  tapAt(4, 33);
  EXPECT_EQ(shell->ads, 1);
  EXPECT_TRUE(rings()->solved());
  EXPECT_FALSE(at("sop5.cir.s1")->buttonMode);
  wait(299);
  EXPECT_FALSE(room->flag("open5"));
  wait(1);
  EXPECT_TRUE(room->flag("open5"));
  EXPECT_TRUE(room->flag("fr6"));
  EXPECT_EQ(held(), std::vector<int>{9});
  EXPECT_EQ(view(), "zoom21");
  EXPECT_EQ(frameOf("safe"), 2);
}

}  // namespace level9test
