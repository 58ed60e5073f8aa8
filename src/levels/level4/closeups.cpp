/*
 * Wires level 4's close-up objects frame by frame: a used item or a tap sends a clip to a frame,
 * timed steps carry it on, and a resting frame offers pick-ups or wires the next spot or tap. The
 * use rules in level4_tables.cpp start the turns that need an item. Progress is kept in the room's
 * flags, which the restores in level4.cpp read to put a clip back on its furthest stage.
 */
#include "levels/level4/closeups.h"

#include "stage/runtime.h"

namespace levels::l4 {

void carbn_104::frames() {
  frame(1, [this] { onTap("zs", [this] { zsfun(); }); });
  frame(2, [this] {
    setFlag("open1");
    offer("thing1");
    offer("thing2");
  });
}
void carbn_104::zsfun() { gotoAndStop(2); }

// Item 1 enters at frame 2, item 3 at 4 and item 4 at 10. wood() shows the blocker for the last
// two, so frames 9 and 14 have to hide it; steps(4, 8) walks 4, 5, 6, 7, 8 and ends on 9.
void crkcopy_113::frames() {
  frame(2, [this] { stepTo(300, 3); });
  frame(3, [this] { spot("hitstobj2"); });
  steps(4, 8, 400);
  frame(9, [this] {
    blocker(false);
    spot("hitstobj3");
  });
  steps(10, 13, 400);
  frame(14, [this] {
    blocker(false);
    for (int n = 5; n <= 9; ++n) offer("thing" + std::to_string(n));
  });
}

void Symbol1copy3_59::frames() {
  frame(2, [this] { spot("hitstobj7"); });
  frame(3, [this] { stepTo(400, 4); });
  frame(4, [this] { offer("thing12"); });
}

void wertyuiolcopy_145::frames() {
  frame(2, [this] {
    setFlag("open3");
    onTap("zs3", [this] { zs3fun(); });
  });
  frame(3, [this] {
    setFlag("open4");
    onTap("zss4", [this] { zss4fun(); });
  });
  frame(4, [this] {
    setFlag("open5");
    offer("thing15");
    offer("thing16");
  });
}
void wertyuiolcopy_145::zs3fun() { gotoAndStop(3); }
void wertyuiolcopy_145::zss4fun() { gotoAndStop(4); }

void netloadcopy_324::frames() {
  blockedRun(2, 4, 400);
  // The turn ends on the room view, blocker still shown: the room view's start hides it.
  frame(4, [this] {
    later(400, [](engine::Room& r) {
      // Set before the view changes: roomView() tests open6 to start the room's wheel at frame 5,
      // then clears it, so that turn is shown once.
      r.setFlag("open6");
      r.showView("bg1");
    });
  });
}

void pumpcopy_327::frames() {
  frame(2, [this] { spot("hitstobj12"); });
  frame(3, [this] { onTap("za2", [this] { za2fun(); }); });
  blockedRun(4, 9, 400);
  frame(9, [this] {
    blocker(false);
    setFlag("open10");
    offer("thing23");
  });
}
void pumpcopy_327::za2fun() { gotoAndStop(4); }

void ghjcopy_329::frames() {
  blockedRun(2, 7, 400);
  frame(7, [this] {
    blocker(false);
    setFlag("open11");
    offer("thing24");
  });
}

void ghjgjh_332::frames() {
  blockedRun(2, 4, 400);
  frame(4, [this] {
    blocker(false);
    offer("thing25");
    offer("thing26");
    onTap("sa", [this] { safun(); });
  });
}
void ghjgjh_332::safun() { showView("zoom22"); }

void wellcopy_334::frames() {
  blockedRun(2, 5, 400);
  frame(5, [this] {
    blocker(false);
    offer("thing31");
  });
}

void barrel_335::frames() {
  // 2 to 4: the reaction to a tap with nothing selected; it records nothing.
  steps(2, 3, 400);
  blockedRun(5, 10, 400);
  frame(6, [this] {
    // Already marks spot 18 as spent on "zoom20"; open15, set at the end of the turn, is what
    // restores the monkey to frame 10.
    setFlag("open16");
    stepTo(400, 7);
  });
  frame(10, [this] {
    blocker(false);
    setFlag("open15");
    offer("thing32");
  });
}

void drtcopy_123::frames() {
  blockedRun(2, 4, 400);
  frame(4, [this] {
    blocker(false);
    onTap("ga", [this] { gafun(); });
  });
  // No step here leads to frame 5: the pan11 restores send the locker there.
  frame(5, [this] {
    offer("thing33");
    offer("thing34");
  });
}
void drtcopy_123::gafun() { showView("zoom24"); }

void parrot_347::frames() {
  blockedRun(2, 8, 400);
  frame(8, [this] { stepTo(300, 9); });
  frame(9, [this] { sail(); });
}

// The boat sails once per level; later showings place it at its end point at once.
void parrot_347::sail() {
  constexpr double kX = -1039.9, kY = -501.6;
  auto* boat = child("boat");
  if (flag("fr13")) {
    if (boat) boat->setPos(kX, kY);
  } else {
    // Set as the sail starts, so leaving during its 3 seconds still counts as sailed.
    setFlag("fr13");
    if (boat) stage::rt().tweens().to(boat->shared_from_this(), {.x = kX, .y = kY}, 3000);
  }
  blocker(false);
}

void bino_349::frames() {
  frame(2, [this] { stepTo(500, 3); });
  frame(3, [this] { onTap("bg", [this] { bgfun(); }); });
}
void bino_349::bgfun() { showView("zoom27"); }

}  // namespace levels::l4
