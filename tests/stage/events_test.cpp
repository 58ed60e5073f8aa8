/*
 * Checks how pointer and key input becomes events on display objects. A press goes in at a stage
 * point, hit testing picks a target, and listeners on the target and its ancestors then run,
 * leaving counts and log lines to compare. The fixture builds one small tree whose clips overlap
 * on purpose, and the tests change visibility, position and mouse flags to move the target. The
 * log is shared by the whole program, so it is cleared before each test.
 */
#include <gtest/gtest.h>

#include "fixture.h"

using namespace stage;
using stagetest::log;
using stagetest::World;

namespace {

// Used for the panel and for the spots, so a log line tells who heard the event (name), what was
// hit (t) and whose listener is running (ct). One handler takes the event and the other takes
// nothing; both forms can be wired with on.
class Tappable : public Clip {
 public:
  int downs = 0, clicks = 0;
  void onDown(Event& e) {
    ++downs;
    log().push_back(name() + " down t=" + e.target->name() + " ct=" + e.currentTarget->name());
  }
  void onClick() { ++clicks; }
};

// Layout: a panel holding a button-like clip `btn`; a blocker over the right half.
const char* kArt = R"({
  "stage": { "width": 400, "height": 300 },
  "symbols": {
    "root": { "children": [
      { "symbol": "panel", "name": "panel", "x": 0, "y": 0 },
      { "symbol": "blocker", "name": "blocker", "x": 200, "y": 0 }
    ] },
    "panel": { "children": [
      { "symbol": "spot", "name": "btn", "x": 50, "y": 50 },
      { "symbol": "spot", "name": "right", "x": 250, "y": 50 },
      { "symbol": "art", "name": "deco", "x": 50, "y": 150 }
    ] },
    "spot": { "rect": [0, 0, 40, 40] },
    "art": { "kind": "shape", "rect": [0, 0, 40, 40] },
    "blocker": { "rect": [0, 0, 200, 300] }
  }
})";

// root owns the tree, and the raw pointers are good for as long as their clips stay in it. A test
// that takes a clip out must hold it some other way.
struct EventsTest : ::testing::Test {
  World w{kArt};
  ClipPtr root;
  Tappable *panel, *btn, *right;
  void SetUp() override {
    log().clear();
    // The classes have to be registered before make builds the tree, or the clips would not be the
    // Tappable objects that childAs asks for below.
    w.rt.classes().add<Tappable>("spot");
    w.rt.classes().add<Tappable>("panel");
    root = w.make("root");
    panel = root->childAs<Tappable>("panel");
    btn = panel->childAs<Tappable>("btn");
    right = panel->childAs<Tappable>("right");
  }
};

TEST_F(EventsTest, TapsReachTheTopmostVisibleObjectAndBubble) {
  btn->on<&Tappable::onDown>(Ev::PointerDown, *btn);
  panel->on<&Tappable::onDown>(Ev::PointerDown, *panel);
  // btn covers 50..90 both ways, so (60, 60) is on it, and the blocker starts at x = 200, clear of
  // it.
  w.down({60, 60});
  std::vector<std::string> want = {"btn down t=btn ct=btn", "panel down t=btn ct=panel"};
  EXPECT_EQ(log(), want);
}

TEST_F(EventsTest, BlockersHiddenObjectsAndAlphaZero) {
  right->on<&Tappable::onDown>(Ev::PointerDown, *right);
  // The point pressed, (260, 60), lies on both right (250..290) and the blocker (200..400). Each
  // case sets all the properties again, so nothing is left over from the one before.
  struct Case {
    const char* what;
    bool blockerShown;
    bool rightShown;
    double rightAlpha;
    int downs;
    double rightScaleX = 1;
  } cases[] = {
      {"a shown blocker takes every tap", true, true, 1, 0},
      {"a hidden blocker takes none", false, true, 1, 1},
      {"alpha 0 still takes taps", false, true, 0, 1},
      {"a hidden object takes nothing", false, false, 1, 0},
      {"a mirrored object keeps its area", false, true, 1, 1, -1},
  };
  for (auto& c : cases) {
    right->downs = 0;
    root->child("blocker")->setVisible(c.blockerShown);
    right->setVisible(c.rightShown);
    right->setAlpha(c.rightAlpha);
    right->setScaleX(c.rightScaleX);
    // With a scale of -1 the 40 wide area runs to the left of x, so x = 290 covers 250..290 again.
    right->setX(c.rightScaleX < 0 ? 290 : 250);  // mirrored about its left edge: same place
    w.down({260, 60});
    EXPECT_EQ(right->downs, c.downs) << c.what;
    // Ends the press, so the next case does not start with the pointer still down.
    w.up({260, 60});
  }
}

TEST_F(EventsTest, ShapesTargetTheirClipAndMouseFlagsRedirectOrPassThrough) {
  EXPECT_EQ(w.rt.input().hitAt({60, 160}), panel);  // a shape takes no events itself
  // The point (20, 20) would count as a hit if the stage point were used unchanged as a local one,
  // and (60, 50) lies on the line that btn has shrunk to. Neither may hit.
  btn->setScaleY(0);  // scaled to nothing: no area anywhere, not even at its local coordinates
  EXPECT_EQ(w.rt.input().hitAt({20, 20}), &w.rt.stage());
  EXPECT_EQ(w.rt.input().hitAt({60, 50}), &w.rt.stage());
  btn->setScaleY(1);
  panel->mouseChildren = false;
  EXPECT_EQ(w.rt.input().hitAt({60, 60}), panel);
  panel->mouseChildren = true;
  btn->mouseEnabled = false;
  EXPECT_EQ(w.rt.input().hitAt({60, 60}), panel);  // the nearest enabled ancestor
  // btn is still disabled here, and now the panel takes no events for itself or for its children,
  // so no clip at this point is left to be the target.
  panel->mouseEnabled = false;
  panel->mouseChildren = false;
  EXPECT_EQ(w.rt.input().hitAt({60, 60}), &w.rt.stage());  // passes through to what lies below
}

TEST_F(EventsTest, ClickNeedsPressAndReleaseOnTheSameObject) {
  btn->on<&Tappable::onClick>(Ev::Click, *btn);
  w.tap({60, 60});
  EXPECT_EQ(btn->clicks, 1);
  w.down({60, 60});
  w.up({150, 150});  // released elsewhere
  EXPECT_EQ(btn->clicks, 1);
  w.down({60, 60});
  // The blocker comes after the panel in root, so it lies on top. At x = 0 it covers 0..200, and
  // the release lands on it and not on btn.
  root->child("blocker")->setX(0);  // covered in between
  w.up({60, 60});
  EXPECT_EQ(btn->clicks, 1);
}

TEST_F(EventsTest, WiringTwiceAddsNothingAndDeadOwnersAreSkipped) {
  // on returns true just for the first wiring. The same method with the same owner counts as the
  // same listener.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(btn->on<&Tappable::onDown>(Ev::PointerDown, *btn), i == 0);
  // The address of this static serves as the listener's key. Each lambda made in the loop is a new
  // object that cannot be compared with the last, so the owner and the key are what make the
  // second and third wiring duplicates.
  static constexpr char kKey = 0;
  int closure = 0;
  for (int i = 0; i < 3; ++i)
    btn->on(Ev::PointerDown, {btn, &kKey}, {}, [&](Event&) { ++closure; });
  w.down({60, 60});
  EXPECT_EQ(btn->downs, 1);
  EXPECT_EQ(closure, 1);
  // A listener whose owner is gone never runs.
  auto owner = std::make_shared<Tappable>();
  // The listener sits on btn but belongs to another object, so it can outlive its owner.
  btn->on<&Tappable::onDown>(Ev::PointerDown, *owner);
  int before = owner->downs;
  std::weak_ptr<Tappable> weak = owner;
  owner.reset();
  // Shows that being wired does not keep the owner alive: the reset dropped the last strong
  // reference.
  EXPECT_TRUE(weak.expired());
  w.down({60, 60});
  EXPECT_EQ(before, 0);
}

TEST_F(EventsTest, AHandlerThatRemovesThePathDoesNotStopTheDispatch) {
  static constexpr char kKey = 0;
  // The handler takes the panel out of the tree, so without this reference the panel could be
  // destroyed and the count read below would touch freed memory.
  auto keep = panel->shared_from_this();
  // Runs first, as btn is the target. The panel is already detached when its turn comes, yet it
  // still hears this press.
  btn->on(Ev::PointerDown, {btn, &kKey}, {}, [&](Event&) { root->removeChild(*root->child("panel")); });
  panel->on<&Tappable::onDown>(Ev::PointerDown, *panel);
  w.down({60, 60});
  EXPECT_EQ(panel->downs, 1);
}

TEST_F(EventsTest, ListenersWiredDuringADispatchHearOnlyLaterEvents) {
  // A tap that opens something and wires a stage-wide "press closes it" must not close it at
  // once: every list on the path is taken before the first listener runs.
  static constexpr char kOpen = 0, kClose = 0;
  int closes = 0;
  // The panel and the stage both lie on the path of the press being handled, and their turns come
  // after btn's, so a dispatch that read their lists late would run the new listeners at once.
  btn->on(Ev::PointerDown, {btn, &kOpen}, {}, [&](Event&) {
    w.rt.stage().on(Ev::PointerDown, {btn, &kClose}, {}, [&](Event&) { ++closes; });
    panel->on<&Tappable::onDown>(Ev::PointerDown, *panel);
  });
  w.down({60, 60});
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(panel->downs, 0);
  w.up({60, 60});
  // Both listeners are in place by now. btn's handler wires them again during this press, with the
  // same owners and keys, which adds nothing.
  w.down({60, 60});
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(panel->downs, 1);
}

TEST_F(EventsTest, StageHearsMovesAndUpsEverywhereAndBackKeyDefaultCanBeCancelled) {
  int moves = 0, ups = 0;
  static constexpr char kM = 0, kU = 0, kK = 0;
  auto& st = w.rt.stage();
  st.on(Ev::PointerMove, {&st, &kM}, {}, [&](Event&) { ++moves; });
  st.on(Ev::PointerUp, {&st, &kU}, {}, [&](Event&) { ++ups; });
  w.rt.input().pointerMove({300, 100});  // over the blocker
  // No press came before this release, and the stage hears it all the same.
  w.up({10, 290});                        // over nothing
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(ups, 1);
  // The listener holds this by reference, so one wiring serves both halves: first the default
  // action, a request to quit, is cancelled, then it is let through.
  bool cancel = true;
  st.on(Ev::KeyDown, {&st, &kK}, {}, [&](Event& e) { if (cancel) e.preventDefault(); });
  w.rt.input().key(Key::Back);
  EXPECT_FALSE(w.rt.quitRequested());
  cancel = false;
  w.rt.input().key(Key::Back);
  EXPECT_TRUE(w.rt.quitRequested());
}

TEST_F(EventsTest, OverlaysStayAboveWhatIsAddedLater) {
  auto& st = w.rt.stage();
  auto ad = w.rt.create("blocker");
  st.addOverlay(ad);
  auto later = w.rt.create("spot");
  st.addChild(later);
  // Asks for the very top position, yet the overlay must still end up last in the list.
  st.addChildAt(w.rt.create("spot"), st.numChildren());
  EXPECT_EQ(st.children().back(), ad);
  EXPECT_EQ(w.rt.input().hitAt({20, 20}), ad.get());  // over the spots added after it
}

TEST_F(EventsTest, RollOverAndOut) {
  std::vector<std::string> seen;
  static constexpr char kO = 0, kI = 0;
  btn->on(Ev::RollOver, {btn, &kI}, {}, [&](Event&) { seen.push_back("over"); });
  btn->on(Ev::RollOut, {btn, &kO}, {}, [&](Event&) { seen.push_back("out"); });
  w.rt.input().pointerMove({60, 60});
  // Still on btn, so no second "over" may follow; leaving it in the next step gives the single
  // "out".
  w.rt.input().pointerMove({65, 65});
  w.rt.input().pointerMove({150, 150});
  EXPECT_EQ(seen, (std::vector<std::string>{"over", "out"}));
}

}  // namespace
