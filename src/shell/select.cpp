// The level select (frame 4): the strip of ten pages, its arrows and the unlock loop.
#include <cmath>

#include "device/services.h"
#include "shell/mainclass.h"
#include "shell/select_pages.h"
#include "stage/runtime.h"

namespace shell {

// Levels outside the range are clamped first, then the odd level opens each page: 5 and 6 both
// give 3, and 19 gives 10.
int pageOfLevel(int lev) {
  if (lev < 1) lev = 1;
  if (lev > kLevels) lev = kLevels;
  return (lev + 1) / 2;
}

double stripX(int page) { return page <= 1 ? 60.0 : -1000.0 * (page - 1); }

// Exact comparison of doubles works for an x that came from stripX itself. Between pages there is
// no match, and the arrow handlers then ignore the press.
std::optional<int> pageAtX(double x) {
  for (int p = 1; p <= kSelectPages; ++p)
    if (x == stripX(p)) return p;
  return std::nullopt;
}

Arrows arrowsFor(int page) { return {page != 1, page != kSelectPages}; }

void Mainclass::setArrows(int page) {
  Arrows a = arrowsFor(page);
  stage::show(child("nextlevel"), a.next);
  stage::show(child("prevlevel"), a.prev);
}

void Mainclass::frameSelect() {
  stop();
  stage::hide(child("stopPanel"));
  if (auto* m = child("more_btn")) m->on<&Mainclass::decorefun>(stage::Ev::Click, *this);
  int page = pageOfLevel(lev);
  if (auto* st = strip()) {
    // A slide still running would go on moving the strip after setPos, so it is ended first.
    stage::rt().tweens().kill(*st);
    st->setPos(stripX(page), kStripY);
  }
  setArrows(page);
  if (auto* n = child("nextlevel")) n->on<&Mainclass::nextfunction>(stage::Ev::PointerDown, *this);
  if (auto* p = child("prevlevel")) p->on<&Mainclass::prevlevelfun>(stage::Ev::PointerDown, *this);
  auto* st = strip();
  // selectCnt may reach 20 while there are 19 levels, hence both bounds.
  for (s = 1; s <= progress_.selectCnt && s <= kLevels; ++s) {
    auto* b = st ? dynamic_cast<stage::Clip*>(st->child("levl", s)) : nullptr;
    // A missing level clip is skipped, and the ones after it are still unlocked.
    if (!b) continue;
    b->gotoAndStop(2);
    b->on<&Mainclass::levelSelected>(stage::Ev::PointerDown, *this);
  }
}

void Mainclass::slideStrip(int toPage) {
  auto* st = strip();
  if (!st) return;
  // The arrows change at once to suit the target page, before the strip gets there.
  setArrows(toPage);
  stage::rt().tweens().to(st->shared_from_this(), {.x = stripX(toPage), .y = kStripY}, 1000);
}

void Mainclass::nextfunction() {
  auto* st = strip();
  if (!st) return;
  if (auto p = pageAtX(st->x()); p && *p > 1) slideStrip(*p - 1);
}

void Mainclass::prevlevelfun() {
  auto* st = strip();
  if (!st) return;
  if (auto p = pageAtX(st->x()); p && *p < kSelectPages) slideStrip(*p + 1);
}

// One handler serves all the level clips and takes the number from the clip's instance name:
// "levl12" gives 12.
void Mainclass::levelSelected(stage::Event& e) {
  if (!e.currentTarget) return;
  const std::string& name = e.currentTarget->name();
  if (!name.starts_with("levl")) return;
  int n = 0;
  // std::stoi throws when no number follows the prefix or when it does not fit an int; the press
  // is then ignored.
  try {
    n = std::stoi(name.substr(4));
  } catch (...) {
    return;
  }
  if (!validLevel(n)) return;
  lev = n;
  gotoAndStop(kAddLevel);
}

}  // namespace shell
