#include "placeholder.h"

#include "shell/mainclass.h"
#include "stage/runtime.h"

namespace shell {

stage::ObjPtr makePlaceholderRoom() {
  auto lib = stage::rt().library("shell");
  return lib ? stage::rt().create(lib, "placeholderRoom") : nullptr;
}

void PlaceholderRoom::created() {
  if (auto* s = Mainclass::instance()) level = s->lev;
  if (auto* t = childAs<stage::TextField>("caption_txt"))
    t->setText("Level " + std::to_string(level) + " is not built yet");
  script<&PlaceholderRoom::startGame>(1, this);
}

// The room's first view: the cover is hidden, the level's clock starts, the exit is wired.
void PlaceholderRoom::startGame() {
  stop();
  Mainclass* s = Mainclass::instance();
  if (!s || !s->isCurrentRoom(this)) return;
  stage::hide(s->ophide());
  s->startClock(level);
  if (auto* b = child("exit_btn")) b->on<&PlaceholderRoom::exitfun>(stage::Ev::Click, *this);
}

// The level end: options hidden, score, progress stored, the level-complete page 400 ms later.
void PlaceholderRoom::exitfun() {
  Mainclass* s = Mainclass::instance();
  if (!s || !s->isCurrentRoom(this) || !onStage()) return;
  stage::hide(s->options());
  s->scoreFunc(level);
  s->incFunc();
  std::weak_ptr<stage::DisplayObject> w = weak_from_this();
  stage::rt().sched().after(400, [w] {
    auto self = w.lock();
    Mainclass* s = Mainclass::instance();
    if (self && s && s->isCurrentRoom(self.get())) s->gotoAndStop(kEscapePage);
  });
}

}  // namespace shell
