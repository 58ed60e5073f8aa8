/*
 * Keeps listeners in registration order and runs them from snapshots, not from the live list.
 * Taking a snapshot first prunes listeners whose owner has expired, then copies the matching
 * calls, so a handler may add or remove listeners mid-run; one removed midway is still called
 * unless its owner has died. Additions and removals also pass through counted, which keeps the
 * enter-frame total shared by all targets.
 */
#include "events.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "trace.h"

namespace stage {

const char* evName(Ev e) {
  switch (e) {
    case Ev::PointerDown: return "pointerDown";
    case Ev::PointerUp: return "pointerUp";
    case Ev::Click: return "click";
    case Ev::PointerMove: return "pointerMove";
    case Ev::RollOver: return "rollOver";
    case Ev::RollOut: return "rollOut";
    case Ev::EnterFrame: return "enterFrame";
    case Ev::AddedToStage: return "addedToStage";
    case Ev::RemovedFromStage: return "removedFromStage";
    case Ev::KeyDown: return "keyDown";
    case Ev::Activate: return "activate";
    case Ev::Deactivate: return "deactivate";
  }
  return "?";
}

bool EventTarget::on(Ev ev, HandlerKey key, std::weak_ptr<const void> life,
                     std::function<void(Event&)> fn) {
  // An expired entry is no duplicate, so a new owner allocated at a dead one's address can still
  // register.
  if (has(ev, key)) return false;
  // Empty and expired pointers both report expired(); only ownership order tells them apart, and
  // an empty one must mean permanent.
  bool weak = life.owner_before(std::weak_ptr<const void>{}) ||
              std::weak_ptr<const void>{}.owner_before(life);
  listeners_.push_back(
      {ev, key, weak, std::move(life), std::make_shared<std::function<void(Event&)>>(std::move(fn))});
  counted(ev, 1);
  return true;
}

EventTarget::~EventTarget() { offAll(); }

void EventTarget::offAll() {
  // The total outlives this target, so its share is given back before the list goes.
  for (auto& l : listeners_) counted(l.ev, -1);
  listeners_.clear();
}

bool EventTarget::off(Ev ev, HandlerKey key) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [&](const Listener& l) { return l.ev == ev && l.key == key; });
  if (it == listeners_.end()) return false;
  counted(it->ev, -1);
  listeners_.erase(it);
  return true;
}

bool EventTarget::has(Ev ev, HandlerKey key) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) {
    return l.ev == ev && l.key == key && !(l.weak && l.life.expired());
  });
}

bool EventTarget::hasAny(Ev ev) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.ev == ev && !(l.weak && l.life.expired()); });
}

EventTarget::Snapshot EventTarget::listenersFor(Ev ev) {
  std::erase_if(listeners_, [](const Listener& l) {
    bool gone = l.weak && l.life.expired();
    if (gone) counted(l.ev, -1);
    return gone;
  });
  Snapshot s;
  for (auto& l : listeners_)
    if (l.ev == ev) s.calls_.push_back({l.fn, l.life, l.weak});
  return s;
}

void EventTarget::fire(Event& e) { listenersFor(e.type).run(e); }

void EventTarget::Snapshot::run(Event& e) const {
  for (auto& c : calls_) {
    std::shared_ptr<const void> hold;
    if (c.weak) {
      // Holds the owner through the call; one that died since the snapshot, perhaps in an earlier
      // handler, is skipped.
      hold = c.life.lock();
      if (!hold) continue;
    }
    try {
      (*c.fn)(e);
    } catch (const std::exception& ex) {
      traceLine(std::string("handler failed: ") + ex.what());
    } catch (...) {
      traceLine("handler failed");
    }
  }
}

}  // namespace stage
