/*
 * Checks bounds, overlap, dragging and drawn lines against values worked out by hand. Clips are
 * placed, scaled or turned through their setters, and the results are read back in stage space or
 * in the space of a chosen parent. Results that pass through a rotation are compared with a small
 * tolerance, the others as doubles or plain yes and no.
 */
#include <gtest/gtest.h>

#include "fixture.h"

using namespace stage;

namespace {

// The box's own origin is its centre: it reaches 10 units to each side, so setPos places the
// middle.
const char* kArt = R"({
  "symbols": {
    "box": { "rect": [-10, -10, 20, 20] },
    "holder": { "children": [ { "symbol": "box", "name": "inner", "x": 100, "y": 0 } ] }
  }
})";

TEST(Geometry, BoundsFollowScaleRotationAndIncludeHiddenChildren) {
  stagetest::World w{kArt};
  auto h = w.make("holder");
  h->setPos(50, 50);
  h->setScaleX(2);
  // The centre of inner is at 50 + 2 * 100 = 250, and half its doubled width is 20, so the left
  // edge is 230.
  Rect b = h->child("inner")->bounds();
  EXPECT_DOUBLE_EQ(b.x, 230);
  EXPECT_DOUBLE_EQ(b.w, 40);
  h->child("inner")->setVisible(false);
  EXPECT_DOUBLE_EQ(h->bounds().w, 40);
  h->setScaleX(1);
  h->setRotation(90);  // clockwise: the child at local (100, 0) lands below the holder
  Rect r = h->child("inner")->bounds();
  EXPECT_NEAR(r.centre().x, 50, 1e-9);
  EXPECT_NEAR(r.centre().y, 150, 1e-9);
  Point local = h->globalToLocal({50, 150});
  EXPECT_NEAR(local.x, 100, 1e-9);
  EXPECT_NEAR(local.y, 0, 1e-9);
  EXPECT_NEAR(r.w, 20, 1e-9);
  EXPECT_NEAR(h->child("inner")->bounds(h.get()).x, 90, 1e-9);  // in the holder's own space
}

TEST(Geometry, OverlapNeedsAreaAndPointTestsUseBounds) {
  stagetest::World w{kArt};
  auto a = w.make("box"), b = w.make("box");
  // Two boxes 20 wide just touch when their centres are 20 apart, and that is no overlap. Turned
  // by 45 degrees, b reaches about 14.14 to the left, so at 24 its edge is at 9.86, just inside
  // a's edge at 10.
  struct Case {
    double bx, by, rot;
    bool overlap;
  } cases[] = {{15, 0, 0, true}, {20, 0, 0, false}, {21, 0, 0, false}, {24, 0, 45, true}, {0, 19.9, 0, true}};
  for (auto& c : cases) {
    b->setPos(c.bx, c.by);
    b->setRotation(c.rot);
    EXPECT_EQ(a->hitTestObject(*b), c.overlap) << c.bx << "," << c.by << " rot " << c.rot;
  }
  EXPECT_TRUE(a->hitTestPoint({5, 5}));
  EXPECT_FALSE(a->hitTestPoint({15, 5}));
}

TEST(Geometry, DragHoldsTheRegistrationPointOnThePointerBeforeMovesAreHeard) {
  stagetest::World w{kArt};
  auto h = w.make("holder");
  h->setPos(100, 100);
  auto* inner = h->child("inner");
  // The drag starts from the last known pointer position, so this press must come first. The
  // holder is at (100, 100), which makes the local point (200, 20).
  w.rt.input().pointerDown({300, 120});
  inner->startDrag();
  EXPECT_DOUBLE_EQ(inner->x(), 200);  // placed at once, in its parent's space
  EXPECT_DOUBLE_EQ(inner->y(), 20);
  Point seen{};
  static constexpr char k = 0;
  // Reads the position while the move is being heard, which shows that the drag has already been
  // applied.
  w.rt.stage().on(Ev::PointerMove, {&k, &k}, {}, [&](Event&) { seen = inner->localToGlobal({0, 0}); });
  w.rt.input().pointerMove({400, 300});
  EXPECT_DOUBLE_EQ(seen.x, 400);
  EXPECT_DOUBLE_EQ(seen.y, 300);
  DisplayObject::stopDrag();
  w.rt.input().pointerMove({0, 0});
  // Still 400 - 100 from the last move during the drag; the move to (0, 0) changed nothing.
  EXPECT_DOUBLE_EQ(inner->x(), 300);
}

TEST(Geometry, LinesHaveWidthAndClearTakesTheStyleToo) {
  stagetest::World w{kArt};
  auto h = w.make("holder");
  auto& g = h->graphics();
  // A width of 8 reaches 4 to each side of the line at y = 300, so 303 hits and 305 misses.
  g.lineStyle(8, 0x003399);
  g.moveTo(0, 300);
  g.lineTo(200, 300);
  EXPECT_TRUE(g.hits({100, 303}));
  EXPECT_FALSE(g.hits({100, 305}));
  EXPECT_EQ(w.rt.input().hitAt({100, 302}), h.get());
  g.clear();
  // No style is set after the clear, so this leaves no segment behind.
  g.lineTo(50, 50);
  EXPECT_TRUE(g.segments().empty());
}

}  // namespace
