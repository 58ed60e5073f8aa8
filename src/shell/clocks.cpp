// Level clocks, scores, the progress store and the level-complete page (frame 6).
#include <limits>

#include "device/services.h"
#include "shell/mainclass.h"
#include "stage/runtime.h"

namespace shell {

stage::TimerId Mainclass::tId(int n) const { return validLevel(n) ? tIds_[n] : 0; }

void Mainclass::setTId(int n, stage::TimerId id) {
  if (!validLevel(n)) return;
  // A level has at most one clock: the timer the field held is cancelled first.
  if (tIds_[n] != id) stage::rt().sched().cancel(tIds_[n]);
  tIds_[n] = id;
}

void Mainclass::startClock(int n) {
  if (!validLevel(n)) return;
  std::weak_ptr<stage::DisplayObject> w = weak_from_this();
  setTId(n, stage::rt().sched().every(1000, [w, n] {
    if (auto self = w.lock()) static_cast<Mainclass*>(self.get())->timerFunc(n);
  }));
}

void Mainclass::stopClock(int n) {
  if (validLevel(n)) stage::rt().sched().cancel(tIds_[n]);
}

bool Mainclass::clockRunning(int n) const {
  return validLevel(n) && stage::rt().sched().active(tIds_[n]);
}

void Mainclass::timerFunc(int n) {
  // A stored count at the top of the int range stays there rather than overflow.
  if (validLevel(n) && progress_.timeCount[n] < std::numeric_limits<int>::max()) ++progress_.timeCount[n];
}

void Mainclass::scoreFunc(int n) {
  if (!validLevel(n)) return;
  if (n >= 15 && n <= 18) incFunc();
  stopClock(n);
  // A level that ends behind the open options panel has finished counting: closing the panel
  // must not start its clock again.
  if (n == lev) clockWasRunning_ = false;
  progress_.gameScore[n] = scoreFor(progress_.timeCount[n]);
}

void Mainclass::incFunc() {
  if (store_) storeProgress(progress_, *store_, lev);
}

void Mainclass::final_refresh() {
  if (store_) refreshProgress(progress_, *store_);
}

int Mainclass::timeCount(int n) const { return validLevel(n) ? progress_.timeCount[n] : 0; }
int Mainclass::gameScore(int n) const { return validLevel(n) ? progress_.gameScore[n] : 0; }

void Mainclass::frameComplete() {
  stop();
  if (auto* b = child("nextbtnn")) b->on<&Mainclass::nextfunc>(stage::Ev::PointerDown, *this);
  // The level's number, score and time: the level's end has put the first stored score and time
  // back into the fields, so a slower second finish still shows the first result.
  if (auto* t = childAs<stage::TextField>("levelnumber_txt")) t->setText(std::to_string(lev));
  if (auto* t = childAs<stage::TextField>("levelscore_txt")) t->setText(std::to_string(gameScore(lev)));
  if (auto* t = childAs<stage::TextField>("leveltime_txt")) t->setText(playedTime(timeCount(lev)));
  if (auto* r = child("Rate_mc")) r->on<&Mainclass::ratefun2>(stage::Ev::Click, *this);
  if (auto* m = child("more_btn")) m->on<&Mainclass::decorefun>(stage::Ev::Click, *this);
}

void Mainclass::nextfunc() { gotoAndStop(kLevelPage); }

}  // namespace shell
