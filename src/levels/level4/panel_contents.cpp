/*
 * Scripts the clips that turn an item used on a spot, or a tap, into a short run of frames ending
 * in a pick-up or a changed icon. Scripts that advance a panel's clip also send the matching strip
 * icon to a frame with iconFrame, so both show the same stage. Progress lives in the room's flags,
 * which the frame scripts read again whenever they run.
 */
#include "levels/level4/panel_contents.h"

#include "levels/level4/puzzles.h"

namespace levels::l4 {

// Dial k takes entry k - 1 of the answer, so 4, 2, 3 puts g1 on frame 4, g2 on 2 and g3 on 3. A
// missing dial is skipped.
void showAnswer(stage::Container& c) {
  for (int k = 1; k <= 3; ++k)
    if (auto* g = dynamic_cast<stage::Clip*>(c.child("g", k))) g->gotoAndStop(kPuz1Answer[k - 1]);
}

void dfgg_271::frames() {
  spotFrame("hitstobj8", "use8");
  frame(2, [this] {
    iconFrame(13, 2);
    stepTo(200, 3);
  });
  frame(3, [this] {
    iconFrame(13, 3);
    offer("thing14");
  });
}

void tr_275::frames() {
  frame(1, [this] {
    auto* r = room();
    auto* ic = r ? dynamic_cast<stage::Container*>(r->icon(17)) : nullptr;
    for (const char* name : {"thing21", "thing18", "thing19"}) {
      offer(name);
      // name + 5 skips "thing", so "thing21" tests flag "th21"; the icon's child of the same name
      // is then hidden along with the taken item.
      if (ic && flag(std::string("th") + (name + 5))) stage::hide(ic->child(name));
    }
  });
}

void dfsdf_217::frames() {
  frame(1, [this] {
    for (const char* name : {"thing18", "thing19", "thing21"}) hideIfTaken(name);
  });
}

void cluecopy2_105::frames() {
  frame(1, [this] { onTap("zv", [this] { zvfun(); }); });
  frame(2, [this] {
    iconFrame(2, 2);
    offer("thing27");
  });
}
void cluecopy2_105::zvfun() { gotoAndStop(2); }

void gfchfghgf_283::frames() {
  spotFrame("hitstobj15", "use15");
  // Written out instead of using steps() because each frame must also move the icon. Frame 4 is
  // reached 800 ms after frame 2.
  for (int f = 2; f <= 3; ++f)
    frame(f, [this, f] {
      iconFrame(25, f);
      stepTo(400, f + 1);
    });
  frame(4, [this] {
    iconFrame(25, 4);
    offer("thing28");
  });
}

void sdfgdg_289::frames() {
  frame(1, [this] { offer("thing29"); });
}

void wd_294::frames() {
  spotFrame("hitstobj16", "use16");
  frame(2, [this] {
    iconFrame(29, 2);
    stepTo(400, 3);
  });
  frame(3, [this] {
    iconFrame(29, 3);
    offer("thing30");
  });
}

void fv_299::frames() {
  frame(1, [this] { onTap("gh", [this] { ghfun(); }); });
  frame(2, [this] { iconFrame(35, 2); });
}
void fv_299::ghfun() { gotoAndStop(2); }

void dfgfdgfh_304::frames() {
  frame(1, [this] { onTap("zz", [this] { zzfun(); }); });
  frame(2, [this] { iconFrame(15, 2); });
}
void dfgfdgfh_304::zzfun() { gotoAndStop(2); }

void grnbx_83::frames() {
  frame(1, [this] { onTap("zx", [this] { zxfun(); }); });
  // The tap leads only to frame 2; puz1::outfun1 sends the box here after setting pan1, so the
  // dials show the answer at once.
  frame(3, [this] {
    iconFrame(21, 3);
    offer("thing20");
    if (flag("pan1")) showAnswer(*this);
  });
}
void grnbx_83::zxfun() { gotoAndStop(2); }

void jkhjk_237::frames() {
  frame(3, [this] {
    hideIfTaken("thing20");
    if (flag("pan1")) showAnswer(*this);
  });
}

void HGFHSERcopy4_312::frames() {
  spotFrame("hitstobj23", "use23");
  frame(2, [this] {
    iconFrame(20, 2);
    onTap("zr", [this] { zrfun(); });
  });
  // Frames 3 to 7 take 400 ms each, 2000 ms in all, while the icon stays on frame 2. Frame 8 must
  // hide the blocker or it would stay up.
  blockedRun(3, 8, 400);
  frame(8, [this] {
    blocker(false);
    iconFrame(20, 8);
    offer("thing36");
  });
}
void HGFHSERcopy4_312::zrfun() { gotoAndStop(3); }

}  // namespace levels::l4
