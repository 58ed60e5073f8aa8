/*
 * Keeps each timer in a map by id and its slot in a set ordered by due time, then sequence number.
 * runUntil() and catchUp() loop over step(), which picks the timer or frame tick that comes first,
 * moves the clock forward to it and runs it through call(). The running flag turns nested driving
 * calls into no-ops.
 */
#include "scheduler.h"

#include <algorithm>
#include <exception>

#include "trace.h"

namespace stage {

TimerId Scheduler::after(Ms delay, std::function<void()> fn) {
  TimerId id = nextId_++;
  Timer t{now_ + std::max<Ms>(0, delay), 0, seq_++, std::move(fn)};
  queue_.insert({t.due, t.seq, id});
  timers_.emplace(id, std::move(t));
  return id;
}

TimerId Scheduler::every(Ms period, std::function<void()> fn) {
  period = std::max<Ms>(1, period);
  TimerId id = nextId_++;
  Timer t{now_ + period, period, seq_++, std::move(fn)};
  queue_.insert({t.due, t.seq, id});
  timers_.emplace(id, std::move(t));
  return id;
}

bool Scheduler::cancel(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return false;
  // The slot is found by its due time and sequence number, so these must match the timer's current
  // values.
  queue_.erase({it->second.due, it->second.seq, id});
  timers_.erase(it);
  return true;
}

void Scheduler::setTicker(Ms period, std::function<void()> onTick) {
  tickPeriod_ = period;
  nextTick_ = now_ + period;
  onTick_ = std::move(onTick);
}

// Exceptions from the callback end here, so one failure stops neither the loop nor the afterEach
// hook.
void Scheduler::call(const std::function<void()>& fn) {
  if (beforeEach) beforeEach(now_);
  try {
    fn();
  } catch (const std::exception& e) {
    traceLine(std::string("callback failed: ") + e.what());
  } catch (...) {
    traceLine("callback failed");
  }
  if (afterEach) afterEach();
}

// Runs the earliest event due at or before `limit`; false when there is none.
bool Scheduler::step(Ms limit, bool allowTick) {
  bool timerDue = !queue_.empty() && queue_.begin()->due <= limit;
  bool tickDue = allowTick && onTick_ && tickPeriod_ > 0 && nextTick_ <= limit;
  if (!timerDue && !tickDue) return false;
  if (timerDue && (!tickDue || queue_.begin()->due <= nextTick_)) {
    Slot s = *queue_.begin();
    queue_.erase(queue_.begin());
    auto it = timers_.find(s.id);
    if (it == timers_.end()) return true;
    now_ = std::max(now_, s.due);
    std::function<void()> fn;
    if (it->second.period > 0) {
      Timer& t = it->second;
      // Counting from the last due time avoids drift: a period of 30 set at 0 runs at 30, 60 and
      // 90. The fresh sequence number puts it behind timers already queued for that time.
      t.due += t.period;
      t.seq = seq_++;
      queue_.insert({t.due, t.seq, s.id});
      fn = t.fn;  // copy: the callback may cancel its own timer
    } else {
      fn = std::move(it->second.fn);
      timers_.erase(it);  // finished once its callback starts
    }
    if (tracing()) traceLine("timer " + std::to_string(s.id) + " at " + std::to_string(now_));
    call(fn);
    return true;
  }
  now_ = std::max(now_, nextTick_);
  nextTick_ += tickPeriod_;
  auto tick = onTick_;
  call(tick);
  return true;
}

void Scheduler::runUntil(Ms t) {
  if (running_) return;  // re-entrant calls from inside a callback do nothing
  running_ = true;
  while (step(t, true)) {
  }
  if (t > now_) now_ = t;
  if (beforeEach) beforeEach(now_);
  running_ = false;
}

void Scheduler::catchUp(Ms t) {
  if (running_) return;
  running_ = true;
  bool ticked = false;
  for (;;) {
    // With a period of 40, the next tick at 40 and t at 130, the tick at 40 runs, those at 80 and
    // 120 are dropped, and the next is due at 160. Timers are not dropped.
    bool tickNext = onTick_ && tickPeriod_ > 0 && nextTick_ <= t &&
                    (queue_.empty() || nextTick_ < queue_.begin()->due);
    if (tickNext && ticked) {
      // Drop missed ticks: keep the phase, skip to the next one after t.
      while (nextTick_ <= t) nextTick_ += tickPeriod_;
      continue;
    }
    if (tickNext) ticked = true;
    if (!step(t, true)) break;
  }
  if (t > now_) now_ = t;
  if (beforeEach) beforeEach(now_);
  running_ = false;
}

}  // namespace stage
