// The tree's bookkeeping: the change count, stage membership, kind tests, placement depth,
// kept bounds and the roll-over chain under a still pointer.
#include <gtest/gtest.h>

#include <functional>

#include "fixture.h"

using namespace stage;
using stagetest::World;

namespace {

// The spans set which frames a part stands on: "low" is there on all three, "mid" from frame 2,
// "high" on frame 3 alone. Other figures below rest on this art too: the label's 50 x 20 box sets
// the room's height in the bounds test, and its text "0" is what a later write repeats.
const char* kArt = R"({
  "symbols": {
    "room": { "frames": 3, "children": [
      { "symbol": "part", "name": "low", "span": [1, 3] },
      { "symbol": "part", "name": "mid", "span": [2, 3] },
      { "symbol": "part", "name": "high", "span": [3, 3] } ] },
    "part": { "rect": [0, 0, 10, 10] },
    "label": { "kind": "text", "rect": [0, 0, 50, 20], "text": "0" }
  }
})";

// Adds nothing to Clip; it gives the kind tests a class that the stage library itself doesn't
// define.
class Spot : public Clip {};

struct TreeTest : ::testing::Test {
  World w{kArt};
  // A stopped room of three frames holding, on top of its timeline's children, `box` (with
  // `inner`, a 10 x 10 box, inside) and a text field.
  ClipPtr room;
  std::shared_ptr<Clip> box, inner;
  ObjPtr label;
  void SetUp() override { build(); }
  // Can be called again within a test: it replaces all four members. Lambdas that capture `this`
  // read the members when they run, so after a rebuild they act on the new objects.
  void build() {
    room = w.make("room");
    room->stop();
    box = std::make_shared<Clip>();
    inner = std::make_shared<Clip>();
    label = w.rt.create("label");
    box->addChild(inner);
    // The box goes in before the label, so the label lies above it and takes the hits where the
    // two overlap.
    room->addChild(box);
    room->addChild(label);
    inner->fills().push_back({{0, 0, 10, 10}, {}, 0xFFFFFFFF});
    w.rt.sched().flush();
  }
  std::uint64_t rev() { return w.rt.stage().revision(); }
  // Lists the room's children from bottom to top. Objects made by code have no name unless a test
  // sets one, so they show as "code", while placements carry their names from the art.
  std::vector<std::string> order() const {
    std::vector<std::string> names;
    for (auto& c : room->children()) names.push_back(c->name().empty() ? "code" : c->name());
    return names;
  }
};

TEST_F(TreeTest, EveryKindOfChangeToThePictureOrHitsAdvancesTheRevision) {
  // Looks the field up at each call, because every rebuild makes another label.
  auto text = [&] { return as<TextField>(label.get()); };
  // Made once and not rebuilt. Its row shows that the count also advances for an object that is on
  // no stage.
  auto offStage = std::make_shared<Clip>();
  struct Case {
    const char* what;
    std::function<void()> change;
    // Sets up state the change needs, such as glows to take off; most rows need none.
    std::function<void()> prepare = [] {};
  };
  const Case cases[] = {
      {"x", [&] { inner->setX(3); }},
      {"y", [&] { inner->setY(4); }},
      {"scaleX", [&] { inner->setScaleX(2); }},
      {"scaleY", [&] { inner->setScaleY(2); }},
      {"rotation", [&] { inner->setRotation(30); }},
      {"alpha", [&] { inner->setAlpha(0.5); }},
      {"visible", [&] { inner->setVisible(false); }},
      {"mouseEnabled", [&] { inner->mouseEnabled = false; }},
      {"mouseChildren", [&] { box->mouseChildren = false; }},
      {"a keyframe", [&] { inner->setFromArt(DisplayObject::TX, 9); }},
      {"name", [&] { inner->setName("renamed"); }},
      {"a child added", [&] { box->addChild(std::make_shared<Shape>()); }},
      {"a child removed", [&] { box->removeChild(*inner); }},
      {"a child moved to the top", [&] { room->addChild(box); }},
      {"a child put at the bottom", [&] { room->addChildAt(label, 0); }},
      {"a clip's frame", [&] { room->gotoAndStop(2); }},
      {"a text", [&] { text()->setText("12"); }},
      {"a text's box", [&] { text()->box = Rect{0, 0, 80, 20}; }},
      {"a text's size", [&] { text()->size = 30; }},
      {"a text's colour", [&] { text()->color = 0xFF0000; }},
      {"a text's alignment", [&] { text()->align = Align::Right; }},
      {"art", [&] { inner->fills().push_back({{0, 0, 5, 5}, {}, 0x00FF00FF}); }},
      {"a glow", [&] { inner->filters = {Glow{}}; }},
      {"a glow added", [&] { inner->filters.push_back(Glow{}); }},
      {"the glows taken off", [&] { inner->filters.clear(); }, [&] { inner->filters = {Glow{}}; }},
      {"a caption", [&] { inner->caption = "drawer"; }},
      {"a line", [&] { box->graphics().lineStyle(2, 0xFF0000); box->graphics().lineTo(20, 20); }},
      {"the lines cleared", [&] { box->graphics().clear(); },
       [&] { box->graphics().lineStyle(2, 0); box->graphics().lineTo(5, 5); }},
      {"the stage's colour", [&] { w.rt.stage().color = 0x102030; }},
      {"an object off the stage", [&] { offStage->setX(1); }},
  };
  for (auto& c : cases) {
    build();
    // Runs before the count is read, so that only the change itself can make the row pass.
    c.prepare();
    auto before = rev();
    c.change();
    EXPECT_GT(rev(), before) << c.what;
  }
}

TEST_F(TreeTest, TicksAndWritesThatChangeNothingLeaveTheRevision) {
  inner->setX(5);
  inner->mouseEnabled = false;
  // Read after the first writes, so the same values written again below are true repeats.
  auto before = rev();
  w.rt.sched().runFor(10 * w.rt.sched().framePeriod());  // the room stopped, nothing playing
  inner->setX(5);
  inner->mouseEnabled = false;
  as<TextField>(label.get())->setText("0");
  inner->filters.clear();
  room->gotoAndStop(1);
  EXPECT_EQ(rev(), before);
}

TEST_F(TreeTest, EveryDescendantKnowsWhetherItIsOnTheStage) {
  auto shelf = std::make_shared<Clip>();  // off the stage
  auto deepest = std::make_shared<Shape>();
  // Puts a third level under the box, so that membership has to travel down through a whole
  // subtree and not just to a direct child.
  inner->addChild(deepest);
  auto onStage = [&] {
    return std::vector<bool>{box->onStage(), inner->onStage(), deepest->onStage(), shelf->onStage()};
  };
  using V = std::vector<bool>;
  EXPECT_EQ(onStage(), (V{true, true, true, false}));
  EXPECT_EQ(deepest->stage(), &w.rt.stage());
  // Adding to a new parent also takes the child out of its old one; the box stays on the stage
  // without it.
  shelf->addChild(inner);  // a subtree moved off the stage
  EXPECT_EQ(onStage(), (V{true, false, false, false}));
  EXPECT_EQ(deepest->stage(), nullptr);
  w.rt.stage().addChild(shelf);  // its new parent joins the stage
  EXPECT_EQ(onStage(), (V{true, true, true, true}));
  // The fixture's own pointers keep the room and its branch alive after it leaves.
  room->parent()->removeChild(*room);  // a whole branch leaves
  EXPECT_EQ(onStage(), (V{false, true, true, true}));
  box->addChild(inner);  // back into the detached branch
  EXPECT_EQ(onStage(), (V{false, false, false, true}));
  w.rt.stage().addChild(room);
  EXPECT_EQ(onStage(), (V{true, true, true, true}));
  {
    // A stage that dies leaves the children that outlive it on no stage.
    auto other = std::make_shared<Stage>();
    // `other` is the sole owner of this stage, so the stage dies at the end of the block while the
    // fixture still holds `inner`.
    other->addChild(inner);
    EXPECT_EQ(deepest->stage(), other.get());
  }
  EXPECT_EQ(inner->parent(), nullptr);
  EXPECT_EQ(deepest->stage(), nullptr);
}

TEST_F(TreeTest, KindTestsAnswerForEveryDisplayClassAndForClassesOfTheirOwn) {
  // From here on, creating the symbol "part" yields a Spot.
  w.rt.classes().add<Spot>("part");
  auto spot = w.rt.create("part");
  auto shape = std::make_shared<Shape>();
  DisplayObject* stage = &w.rt.stage();
  EXPECT_EQ(as<Container>(stage), static_cast<Container*>(&w.rt.stage()));
  EXPECT_EQ(as<Stage>(stage), &w.rt.stage());
  // The stage is a Container but no Clip, so a shared base isn't enough for a match.
  EXPECT_EQ(as<Clip>(stage), nullptr);
  EXPECT_EQ(as<Container>(box.get()), box.get());
  EXPECT_EQ(as<Clip>(label.get()), nullptr);
  EXPECT_NE(as<TextField>(label.get()), nullptr);
  EXPECT_EQ(as<Container>(shape.get()), nullptr);
  EXPECT_EQ(as<Shape>(shape.get()), shape.get());
  EXPECT_EQ(as<Button>(shape.get()), nullptr);
  EXPECT_NE(as<Spot>(spot.get()), nullptr);
  EXPECT_EQ(as<Spot>(box.get()), nullptr);
  EXPECT_EQ(as<Spot>(shape.get()), nullptr);
  // A null pointer gives null back; the cast supplies the type that a bare nullptr lacks.
  EXPECT_EQ(as<Clip>(static_cast<DisplayObject*>(nullptr)), nullptr);
  const DisplayObject* constBox = box.get();
  EXPECT_EQ(as<Clip>(constBox), box.get());
  EXPECT_NE(as<Spot>(spot), nullptr);  // shared pointers keep their owner
}

TEST_F(TreeTest, NewPlacementsStandInArtOrderBelowCodeChildrenWhereverCodePutThem) {
  // Code children added on top, then one put at the very bottom, under the timeline's own.
  EXPECT_EQ(order(), (std::vector<std::string>{"low", "code", "code"}));
  room->gotoAndStop(2);
  EXPECT_EQ(order(), (std::vector<std::string>{"low", "mid", "code", "code"}));
  auto under = std::make_shared<Shape>();
  under->setName("under");
  room->addChildAt(under, 0);
  room->gotoAndStop(3);  // "high" goes below the first code child: the bottom one
  EXPECT_EQ(order(), (std::vector<std::string>{"high", "under", "low", "mid", "code", "code"}));
  // Going back to frame 1 takes "mid" and "high" off, so the next jump to frame 3 places both in
  // one step and they must still come out in art order.
  room->gotoAndStop(1);
  room->removeChild(*under);
  room->gotoAndStop(3);
  EXPECT_EQ(order(), (std::vector<std::string>{"low", "mid", "high", "code", "code"}));
}

TEST_F(TreeTest, KeptBoundsFollowEveryChangeBelow) {
  box->setPos(100, 0);
  // Passing the room itself as the reference asks for bounds in its own space.
  auto room0 = [&] { return room->bounds(room.get()); };
  struct Case {
    const char* what;
    std::function<void()> change;
    Rect want;  // the room's bounds in its own space afterwards (its parts stand at 0, 0)
  };
  // The box stands at x 100 and `inner` is 10 wide, so the room starts 110 wide. Moving `inner` by
  // 50 gives 100 + 50 + 10 = 160, and tripling its width gives 100 + 30 = 130. With `inner` gone
  // the empty box adds nothing and the label's 50 is left. Turned by 90 degrees, the art covers x
  // 90 to 100.
  const Case cases[] = {
      {"a grandchild moved", [&] { inner->setX(50); }, {0, 0, 160, 20}},
      {"a grandchild scaled", [&] { inner->setScaleX(3); }, {0, 0, 130, 20}},
      {"a grandchild's art grown", [&] { inner->fills().front().rect.w = 40; }, {0, 0, 140, 20}},
      {"a line drawn", [&] { box->graphics().lineStyle(2, 0); box->graphics().moveTo(0, 0);
                             // A stroke 2 wide reaches 1 past each end: y runs from -1 to 61, a
                             // height of 62. Its right edge at 101 stays within the 110 already
                             // there.
                             box->graphics().lineTo(0, 60); }, {0, -1, 110, 62}},
      {"a grandchild removed", [&] { box->removeChild(*inner); }, {0, 0, 50, 20}},
      {"the box turned", [&] { box->setRotation(90); }, {0, 0, 100, 20}},
  };
  for (auto& c : cases) {
    build();
    box->setPos(100, 0);
    // This reading comes before the change, so bounds kept from it would show up as a stale result
    // afterwards.
    Rect before = room0();
    EXPECT_EQ(before, (Rect{0, 0, 110, 20}));
    c.change();
    Rect r = room0();
    // Compared with a tolerance because turning leaves tiny rounding errors.
    EXPECT_NEAR(r.x, c.want.x, 1e-9) << c.what;
    EXPECT_NEAR(r.y, c.want.y, 1e-9) << c.what;
    EXPECT_NEAR(r.w, c.want.w, 1e-9) << c.what;
    EXPECT_NEAR(r.h, c.want.h, 1e-9) << c.what;
  }
}

// Hit tests made again on a still tree pass over subtrees by their kept bounds: they must find
// what the first found, at the edges of turned, scaled and stroked art as well.
TEST_F(TreeTest, RepeatedHitTestsOnAStillTreeFindWhatTheFirstFound) {
  auto turned = std::make_shared<Clip>();
  turned->setPos(200, 100);
  turned->setRotation(45);
  auto tip = std::make_shared<Shape>();
  tip->fills().push_back({{0, 0, 40, 10}, {}, 0xFFFFFFFF});
  turned->addChild(tip);
  auto lines = std::make_shared<Clip>();
  lines->setPos(300, 0);
  // A width of 6 reaches 3 to each side of x 300, so 302.9 hits and 303.2 misses.
  lines->graphics().lineStyle(6, 0xFF0000);
  lines->graphics().moveTo(0, 0);
  lines->graphics().lineTo(0, 100);
  auto tri = std::make_shared<Shape>();
  tri->setPos(400, 0);
  // Halves the triangle's width: its corners land at (400, 0), (450, 0) and (400, 100).
  tri->setScaleX(0.5);
  tri->fills().push_back({{}, {{0, 0}, {100, 0}, {0, 100}}, 0xFFFFFFFF});
  auto holder = std::make_shared<Clip>();
  holder->addChild(tri);
  for (auto& o : std::vector<ObjPtr>{turned, lines, holder}) room->addChild(o);
  struct Case {
    Point at;
    // For the shapes inside clips this is the clip around them, and where no art lies it is the
    // stage.
    DisplayObject* want;  // what a tap there reaches
  };
  // Point (210, 115) is about (17.7, 3.5) in the turned clip's own space, inside its 40 x 10 art.
  // Point (420, 70) is (40, 70) in the triangle's space: inside its bounding box but past the
  // slanted edge, where x + y = 100, so it must fall through to the stage.
  const Case cases[] = {
      {{5, 5}, label.get()},          {{210, 115}, turned.get()},     {{200.5, 101}, turned.get()},
      {{230, 100}, &w.rt.stage()},    {{302.9, 50}, lines.get()},     {{297.1, 100}, lines.get()},
      {{303.2, 50}, &w.rt.stage()},   {{401, 97}, holder.get()},      {{448, 1}, holder.get()},
      {{420, 70}, &w.rt.stage()},     {{300, 103.1}, &w.rt.stage()},  {{40, 10}, label.get()},
  };
  // Nothing changes between rounds, so the later ones can answer from what the first left behind.
  for (int round = 0; round < 4; ++round)
    for (auto& c : cases)
      EXPECT_EQ(w.rt.input().hitAt(c.at), c.want) << c.at.x << "," << c.at.y << " round " << round;
}

TEST_F(TreeTest, AnObjectMovingUnderAStillPointerRollsOverAtTheNextTick) {
  std::vector<std::string> seen;
  // Both hold 0; it is their separate addresses that tell the two listeners apart.
  static constexpr char kO = 0, kI = 0;
  inner->on(Ev::RollOver, {inner.get(), &kI}, {}, [&](Event&) { seen.push_back("over"); });
  inner->on(Ev::RollOut, {inner.get(), &kO}, {}, [&](Event&) { seen.push_back("out"); });
  // The pointer moves only this once, so every later event has to come from a tick.
  w.rt.input().pointerMove({300, 300});
  auto tick = [&] { w.rt.sched().runFor(w.rt.sched().framePeriod()); };
  tick();
  // The art now covers 295 to 305 both ways, right under the pointer.
  inner->setPos(295, 295);
  tick();
  // A second tick with nothing changed must not report another "over".
  tick();
  // Hiding the parent is enough to roll the pointer out of `inner`, and showing it again rolls it
  // back over.
  box->setVisible(false);
  tick();
  box->setVisible(true);
  tick();
  EXPECT_EQ(seen, (std::vector<std::string>{"over", "out", "over"}));
}

}  // namespace
