#include "levels/level7/clips/locks.h"

#include "levels/level7/clips/objects.h"

namespace levels::l7 {

const InnerLock kInnerLocks[2] = {
    {.button = "ni1", .dials = {1, 2}, .answer = {6, 5}, .flag = "open9", .light = 1},
    {.button = "ni2", .dials = {3, 4, 5}, .answer = {4, 5, 6}, .flag = "open10", .light = 2},
};

namespace {
constexpr int kOpenFrame = 20;
constexpr int kLitFrame = 19;
std::string dialName(int d) { return "s" + std::to_string(d); }
}  // namespace

void LockClip::frames() {
  frame(1, [this] {
    if (!spot_.empty()) spot(spot_);
    if (flag("use3")) gotoAndStop(2);
  });
  frame(2, [this] {
    for (int d = 1; d <= 5; ++d)
      onTap(dialName(d), [this, d] {
        if (auto* c = engine::clipAt(this, dialName(d)))
          c->gotoAndStop(c->currentFrame() >= kDialSymbols ? 1 : c->currentFrame() + 1);
      });
    for (const InnerLock& lock : kInnerLocks)
      onTap(lock.button, [this, &lock] { check(lock); });
    // The restore: open locks show their answer, their light and their open button.
    for (const InnerLock& lock : kInnerLocks) {
      if (!flag(lock.flag)) continue;
      sendTo(lock.button, kOpenFrame);
      sendTo(lights_ + std::to_string(lock.light), 2);
      for (std::size_t i = 0; i < lock.dials.size(); ++i) sendTo(dialName(lock.dials[i]), lock.answer[i]);
      opened(lock);
    }
    if (flag("open9") && flag("open10")) gotoAndStop(3);
  });
  frame(3, [this] { offer("thing6"); });
}

void LockClip::check(const InnerLock& lock) {
  auto* r = room();
  if (!r) return;
  for (std::size_t i = 0; i < lock.dials.size(); ++i) {
    auto* d = engine::clipAt(this, dialName(lock.dials[i]));
    if (!d || d->currentFrame() != lock.answer[i]) return;
  }
  auto* clue = engine::clipAt(r, "storagedevice.stobj2.obj2");
  if (!clue || clue->currentFrame() != 2) return;
  r->setFlag(lock.flag);
  opened(lock);
  r->release(1);
  if (auto* b = engine::clipAt(this, lock.button)) b->gotoAndPlay(2);
}

void LockClip::opened(const InnerLock& lock) {
  dropTap(lock.button);
  for (int d : lock.dials) dropTap(dialName(d));
}

void OpeningButton::frames() {
  frame(2, [this] {
    blocker(true);
    play();
  });
  // Frames 3 to 19 play on; 20 stops.
  for (int f = 3; f < kLitFrame; ++f) script(f, [] {});
  script(kLitFrame, [this] {
    blocker(false);
    auto* r = room();
    if (!r) return;
    // The room's lock clip firpuz, when it stands on the view shown; else nothing (the
    // lock clip restores its lights and frame from the flags at the next entry).
    engine::sendTo(r, "firpuz.lk" + std::to_string(light_), 2);
    if (r->flag("open9") && r->flag("open10"))
      later(kStep, [](engine::RoomBase& room) { engine::sendTo(&room, "firpuz", 3); });
  });
}

}  // namespace levels::l7
