#include <gtest/gtest.h>

#include "fixture.h"

using namespace stage;
using stagetest::log;
using stagetest::World;

namespace {

// A clip that logs each frame script it runs, and which instance ran it.
class Logged : public Clip {
 protected:
  void created() override {
    log().push_back("created " + name());
    for (int f = 1; f <= totalFrames(); ++f)
      script(f, [this, f] { log().push_back(name() + "@" + std::to_string(f)); });
  }
};

// Its frame 2 script jumps on to frame 4 at once; frame 1 stops.
class Jumper : public Logged {
 protected:
  void created() override {
    Logged::created();
    script(1, [this] { log().push_back(name() + "@1"); stop(); });
    script(2, [this] { log().push_back(name() + "@2"); gotoAndStop(4); log().push_back("after jump"); });
  }
};

// A child whose first script acts on its parent at once: "kick" sends it to frame 3, "cut"
// removes its sibling "victim" (placed above it, so its first script would come next).
class Meddler : public Logged {
 protected:
  void created() override {
    Logged::created();
    script(1, [this] {
      log().push_back(name() + "@1");
      auto* host = dynamic_cast<Clip*>(parent());
      if (!host) return;
      if (name() == "kick") host->gotoAndStop(3);
      if (auto* v = host->child("victim"); v && name() == "cut") host->removeChild(*v);
    });
  }
};

const char* kArt = R"({
  "symbols": {
    "room": { "frames": 5, "labels": { "bg1": 1, "zoom1": 2, "zoom2": 3, "end": 5 },
      "children": [
        { "symbol": "part", "name": "strip", "span": [1, 5] },
        { "symbol": "part", "name": "a", "span": [1, 2] },
        { "symbol": "part", "name": "b", "span": [2, 3] },
        { "symbol": "part", "name": "c", "span": [4, 4] }
      ] },
    "part": { "frames": 3, "rect": [0, 0, 10, 10] },
    "jumper": { "frames": 4 },
    "host": { "frames": 3, "children": [
      { "symbol": "meddler", "name": "cut", "span": [2, 2] },
      { "symbol": "part", "name": "victim", "span": [2, 2] },
      { "symbol": "meddler", "name": "kick", "span": [2, 2] } ] },
    "meddler": { "frames": 2 },
    "player": { "frames": 3 },
    "stopper": { "frames": 3, "stops": [2] },
    "keyed": { "frames": 3, "children": [
      { "symbol": "part", "name": "k", "x": 5, "keys": { "2": { "x": 50 }, "3": { "alpha": 0.5 } } } ] }
  }
})";

struct TimelineTest : ::testing::Test {
  World w{kArt};
  void SetUp() override {
    log().clear();
    w.rt.classes().add<Logged>("room");
    w.rt.classes().add<Logged>("part");
    w.rt.classes().add<Jumper>("jumper");
    w.rt.classes().add<Logged>("host");
    w.rt.classes().add<Meddler>("meddler");
  }
};

TEST_F(TimelineTest, ChildrenRunTheirFirstScriptsBeforeTheParent) {
  auto room = w.make("room");
  // Construction bottom-up, then first-frame scripts children first, the parent last.
  std::vector<std::string> want = {"created strip", "created a", "created ", "strip@1", "a@1", "@1"};
  EXPECT_EQ(log(), want);
}

TEST_F(TimelineTest, PlacementsPersistOrAreMadeFreshByTheirSpans) {
  auto room = w.make("room");
  room->gotoAndStop(1);
  auto* strip = room->child("strip");
  auto* a = room->child("a");
  strip->props().set("free", 1);
  a->props().set("free", 1);
  room->gotoAndStop("zoom1");  // frame 2: a and strip persist, b is new
  EXPECT_EQ(room->child("strip"), strip);
  EXPECT_EQ(room->child("a"), a);
  ASSERT_NE(room->child("b"), nullptr);
  room->gotoAndStop(4);  // a and b gone, c new
  EXPECT_EQ(room->child("a"), nullptr);
  EXPECT_EQ(room->child("b"), nullptr);
  EXPECT_NE(room->child("c"), nullptr);
  room->gotoAndStop(1);  // a is made fresh: no dynamic properties
  ASSERT_NE(room->child("a"), nullptr);
  EXPECT_NE(room->child("a"), a);
  EXPECT_FALSE(room->child("a")->props().has("free"));
  EXPECT_EQ(room->child("strip"), strip);
  EXPECT_EQ(strip->props().getInt("free"), 1);
}

TEST_F(TimelineTest, CodeAddedChildrenSurviveFrameChangesAndStayOnTop) {
  auto room = w.make("room");
  auto extra = w.rt.create("part");
  extra->setName("extra");
  room->addChild(extra);
  room->gotoAndStop(2);
  room->gotoAndStop(4);
  EXPECT_EQ(room->child("extra"), extra.get());
  EXPECT_EQ(room->children().back().get(), extra.get());  // new timeline children go below it
}

TEST_F(TimelineTest, ARemovedPlacementStaysRemovedUntilItsSpanIsLeft) {
  auto room = w.make("room");
  auto other = w.make("room");
  other->addChild(room->child("a")->shared_from_this());  // moved away: code-added over there
  room->gotoAndStop(2);
  other->gotoAndStop(4);
  EXPECT_NE(other->child("a"), nullptr);
  EXPECT_EQ(room->child("a"), nullptr);
  room->gotoAndStop(2);
  EXPECT_EQ(room->child("a"), nullptr);
  room->gotoAndStop(3);
  room->gotoAndStop(1);
  EXPECT_NE(room->child("a"), nullptr);
}

TEST_F(TimelineTest, SameFrameRunsNothingAndLabelsAndRangesAreChecked) {
  auto room = w.make("room");
  room->gotoAndStop(3);
  log().clear();
  room->gotoAndStop(3);
  room->gotoAndStop("zoom2");
  EXPECT_TRUE(log().empty());
  EXPECT_FALSE(room->gotoAndStop("nowhere"));
  EXPECT_EQ(room->currentFrame(), 3);
  room->gotoAndStop(99);
  EXPECT_EQ(room->currentFrame(), 5);
  room->nextFrame();  // on the last frame: nothing
  EXPECT_EQ(room->currentFrame(), 5);
  room->gotoAndStop(-3);
  EXPECT_EQ(room->currentFrame(), 1);
  room->gotoAndStop(4);
  EXPECT_EQ(room->currentLabel(), "zoom2");  // nearest label at or before
}

TEST_F(TimelineTest, AJumpInsideAScriptRunsSynchronouslyThenTheScriptGoesOn) {
  auto j = w.make("jumper");
  j->setName("j");
  log().clear();
  j->gotoAndStop(2);
  std::vector<std::string> want = {"j@2", "j@4", "after jump"};
  EXPECT_EQ(log(), want);
  EXPECT_EQ(j->currentFrame(), 4);
}

TEST_F(TimelineTest, FirstScriptsThatRemoveASiblingOrJumpTheParentAreHonoured) {
  auto host = w.make("host");
  host->setName("host");
  log().clear();
  host->gotoAndStop(2);
  // The removed sibling's first script never runs; the jump shows frame 3 and runs its script,
  // and frame 2's script, no longer shown, is not run after it.
  std::vector<std::string> want = {"created cut", "created victim", "created kick",
                                   "cut@1", "kick@1", "host@3"};
  EXPECT_EQ(log(), want);
  EXPECT_EQ(host->currentFrame(), 3);
  EXPECT_EQ(host->numChildren(), 0u);
}

TEST_F(TimelineTest, PlayingClipsOnStageAdvanceAFrameATickAndLoop) {
  auto onStage = w.make("player");
  auto off = w.make("player", false);
  auto stopper = w.make("stopper");
  auto period = w.rt.sched().framePeriod();
  EXPECT_EQ(period, 40);
  w.rt.sched().runFor(period);
  EXPECT_EQ(onStage->currentFrame(), 2);
  EXPECT_EQ(off->currentFrame(), 1);  // off the stage: no ticks
  EXPECT_EQ(stopper->currentFrame(), 2);
  EXPECT_FALSE(stopper->isPlaying());
  w.rt.sched().runFor(2 * period);
  EXPECT_EQ(onStage->currentFrame(), 1);  // looped from the last frame
  EXPECT_EQ(stopper->currentFrame(), 2);
  off->gotoAndStop(3);  // timelines work off the stage too
  EXPECT_EQ(off->currentFrame(), 3);
}

TEST_F(TimelineTest, ANeverAddedClipRunsItsFirstScriptAfterTheCallback) {
  auto loose = w.rt.create("part");
  loose->setName("loose");
  EXPECT_TRUE(std::find(log().begin(), log().end(), "loose@1") == log().end());
  w.rt.sched().flush();
  EXPECT_FALSE(std::find(log().begin(), log().end(), "loose@1") == log().end());
}

TEST_F(TimelineTest, KeyframesDriveAPropertyUntilCodeSetsIt) {
  auto c = w.make("keyed");
  auto* k = c->child("k");
  c->gotoAndStop(2);
  EXPECT_EQ(k->x(), 50);
  c->gotoAndStop(1);
  EXPECT_EQ(k->x(), 5);  // back to the placement's own value
  k->setX(7);
  c->gotoAndStop(2);
  EXPECT_EQ(k->x(), 7);
  c->gotoAndStop(3);
  EXPECT_EQ(k->alpha(), 0.5);
}

}  // namespace
