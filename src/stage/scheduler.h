// The one clock: a virtual time in whole milliseconds, one-shot and repeating timers, and the
// frame ticks. Events run in due order, then creation order; at equal times timers come before
// the frame tick. Nothing runs synchronously: a 0 ms timer runs after the current callback.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>

namespace stage {

using Ms = std::int64_t;
using TimerId = std::int64_t;  // > 0, never reused within a run; 0 means none

class Scheduler {
 public:
  Ms now() const { return now_; }
  TimerId after(Ms delay, std::function<void()> fn);
  TimerId every(Ms period, std::function<void()> fn);
  // False and nothing done for 0, unknown, finished or cancelled ids.
  bool cancel(TimerId id);
  bool active(TimerId id) const { return timers_.count(id) != 0; }
  std::size_t pending() const { return timers_.size(); }

  // Frame ticks every `period` ms from `origin`; `onTick` runs at each.
  void setTicker(Ms period, std::function<void()> onTick);
  Ms framePeriod() const { return tickPeriod_; }
  Ms nextTickAt() const { return nextTick_; }  // when the next frame tick is due

  // Called before every callback with the time it runs at (tween sampling).
  std::function<void(Ms)> beforeEach;
  // Called after every callback (deferred work).
  std::function<void()> afterEach;

  // Runs every event due at or before t, in order, then sets now to t.
  void runUntil(Ms t);
  void runFor(Ms dt) { runUntil(now_ + dt); }
  // Runs what is due now (0 ms timers), without moving the clock.
  void flush() { runUntil(now_); }
  // Real-time driving: like runUntil but runs at most one frame tick, dropping missed ones.
  void catchUp(Ms t);

 private:
  struct Timer {
    Ms due;
    Ms period;  // 0: one-shot
    std::uint64_t seq;
    std::function<void()> fn;
  };
  struct Slot {
    Ms due;
    std::uint64_t seq;
    TimerId id;
    bool operator<(const Slot& o) const {
      return due != o.due ? due < o.due : seq < o.seq;
    }
  };
  Ms now_ = 0;
  TimerId nextId_ = 1;
  std::uint64_t seq_ = 0;
  std::map<TimerId, Timer> timers_;
  std::set<Slot> queue_;
  Ms tickPeriod_ = 0, nextTick_ = 0;
  std::function<void()> onTick_;
  bool running_ = false;

  bool step(Ms limit, bool allowTick);
  void call(const std::function<void()>& fn);
};

}  // namespace stage
