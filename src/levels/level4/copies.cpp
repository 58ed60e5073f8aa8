/*
 * Scripts the room view's copies, the coin box and the exit mechanism. The copies hide the
 * pictures of items already taken, on the frames roomView() sends them to. In the exit, a tap on
 * the lock leads to the flag ac, and item 36 turns the ship's wheel, whose last frame sets pan2;
 * that flag makes the room view turn the engine wheel too, and both wheels lead to "zoom31".
 */
#include "levels/level4/copies.h"

namespace levels::l4 {

void ghjgh_97::frames() {
  frame(18, [this] {
    hideIfTaken("thing10");
    hideIfTaken("thing11");
  });
}

void ghjghcopy_74::frames() {
  frame(5, [this] {
    // The blocker is still up from the turn on "zoom10", which ends by showing this view.
    blocker(false);
    setFlag("pan8");
    stepTo(400, 6);
  });
  frame(6, [this] {
    onTap("zs4", [this] { handover(); });
    if (flag("th17")) {
      stage::hide(child("zs4"));
      stage::hide(child("boxxx"));
    }
    if (flag("open7")) {
      stage::hide(child("zs4"));
      dropTap("zs4");
    }
  });
}

// Item 17 reaches the strip straight from the wheel, without a pick-up. A full strip refuses it
// and the wheel keeps offering it.
void ghjghcopy_74::handover() {
  auto* r = room();
  if (!r || !r->addstorage(r->icon(17), 17)) return;
  setFlag("open7");
  r->move_inv();
  setFlag("th17");
  stage::hide(child("boxxx"));
  stage::hide(child("zs4"));
  dropTap("zs4");
}

void hgjftghyjt_137::frames() {
  frame(9, [this] { hideIfTaken("thing23"); });
}

void hjgh_151::frames() {
  frame(4, [this] {
    hideIfTaken("thing25");
    hideIfTaken("thing26");
    onTap("sa", [this] { safun(); });
  });
}
void hjgh_151::safun() { showView("zoom22"); }

void dgfd_64::frames() {
  frame(5, [this] { hideIfTaken("thing31"); });
}

void fghfgh_71::frames() {
  frame(10, [this] { hideIfTaken("thing32"); });
}

void coinbox_319::frames() {
  frame(1, [this] {
    spot("gold.hitstobj4");
    spot("silver.hitstobj5");
  });
  frame(18, [this] {
    offer("thing10");
    offer("thing11");
  });
}

// Every coin replays the slot's 600 ms, with no blocker; the coin flags record the coins.
void fdhhj_98::frames() {
  // Frames 2 and 3 wait 300 ms apiece and end on 4, the frame use4 and use5 restore the slots to.
  steps(2, 3, 300);
}

void gtyu_338::frames() {
  frame(1, [this] {
    onTap("lock", [this] { lockfun(); });
    spot("hand2.hitstobj22");
  });
  frame(2, [this] {
    setFlag("ac");
    offer("thing35");
  });
}
void gtyu_338::lockfun() {
  sendTo("lock.handle", 2);
  gotoAndStop(2);
}

void shipsteercopy3_341::frames() {
  frame(1, [this] {
    spot("hitstobj22");
    // With use22 set the wheel replays its turn and reaches "zoom31" without item 36.
    if (flag("use22")) gotoAndStop(2);
  });
  blockedRun(2, 4, 500);
  frame(4, [this] {
    setFlag("pan2");
    stepToView(400, "zoom31");
  });
}

void gtyucopy3_155::frames() {
  frame(2, [this] { hideIfTaken("thing35"); });
}

void shipsteercopy2_156::frames() {
  // The pan2 restore enters at 2, not 5, so the wheel turns for 1200 ms before mv is wired.
  steps(2, 4, 400);
  frame(5, [this] { onTap("mv", [this] { mvfun(); }); });
}
void shipsteercopy2_156::mvfun() { showView("zoom31"); }

void ghjjjkh_359::frames() {
  steps(2, 3, 400);
  frame(4, [this] {
    setFlag("pan2");
    stepToView(400, "bg1");
  });
}

}  // namespace levels::l4
