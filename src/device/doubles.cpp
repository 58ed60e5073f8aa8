/*
 * Replaces the device services with in-memory state that can be inspected afterwards. Stores hold
 * live values apart from those last flushed, audio and browser append their calls to a list, and
 * HTTP requests wait in a queue until poll() answers them from replies_.
 */
#include "device/doubles.h"

#include "device/browser.h"
#include "device/store.h"
#include "stage/runtime.h"

namespace device {

std::optional<double> MemoryStore::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryStore::set(std::string_view key, double value) {
  // A refused key or value is dropped silently, and whatever was stored before stays.
  if (storableValue(key, value)) values_.insert_or_assign(std::string(key), value);
}

bool MemoryStore::flush() {
  // Counted before the failure check, so failed flushes are included.
  ++flushes_;
  if (failFlushes) return false;
  flushed_ = values_;
  return true;
}

std::shared_ptr<Store> MemoryStores::open(std::string_view name) { return store(name); }

std::shared_ptr<MemoryStore> MemoryStores::store(std::string_view name) {
  checkStoreName(name);
  auto it = stores_.find(name);
  if (it == stores_.end()) it = stores_.emplace(std::string(name), std::make_shared<MemoryStore>()).first;
  return it->second;
}

int MemoryStores::flushes() const {
  int n = 0;
  for (auto& [name, s] : stores_) n += s->flushes();
  return n;
}

void RecordingAudio::playMusic(const std::string& soundId, long loops) {
  calls.push_back("music " + soundId + " " + std::to_string(loops));
  music_ = soundId;
  ++musicStarts_;
}

void RecordingAudio::playSound(const std::string& soundId) { calls.push_back("sound " + soundId); }

void RecordingAudio::stopAll() {
  calls.push_back("stopAll");
  music_.reset();
}

void RecordingBrowser::open(const std::string& url) {
  calls.push_back(url);
  if (!openableAddress(url)) return;
  ++count_;
  last_ = url;
}

void FixedLifecycle::quit() {
  ++quits;
  if (stage::hasRuntime()) stage::rt().quit();
}

RequestId ScriptedHttp::get(const std::string& url, std::function<void(const Reply&)> done) {
  requested.push_back(url);
  queue_.push_back({next_, url, std::move(done)});
  // Ids rise from 1 and are queued in that order, which poll() relies on to tell old requests from
  // new ones.
  return next_++;
}

void ScriptedHttp::drop(RequestId id) {
  std::erase_if(queue_, [id](const Request& r) { return r.id == id; });
}

void ScriptedHttp::poll() {
  // Requests made by a callback wait for the next poll; one dropped by a callback is gone.
  const RequestId firstNew = next_;
  // With ids 1 and 2 queued, firstNew is 3; if the callback of 1 adds request 3, the loop stops on
  // reaching it.
  while (!queue_.empty() && queue_.front().id < firstNew) {
    // Taken off the queue before its callback runs, so the callback may call get() or drop()
    // without disturbing the request in hand.
    Request r = std::move(queue_.front());
    queue_.pop_front();
    auto it = replies_.find(r.url);
    Reply rep = it != replies_.end() ? it->second : Reply{false, 0, {}, "no reply for " + r.url};
    if (r.done) r.done(rep);
  }
}

// Without a seed, two draws from random_device fill the upper and lower 32 bits; a given seed
// repeats the same sequence.
SeededRandom::SeededRandom(std::optional<std::uint64_t> seed)
    : gen_(seed ? *seed : (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}()) {}

// Dropping 11 of the 64 bits leaves at most 2^53 - 1, so the largest result is 1 - 2^-53.
double SeededRandom::next01() {
  // 53 random bits give every double in [0, 1) on an even grid, never 1.
  return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

double ScriptedRandom::next01() {
  if (values_.empty()) return fallback;
  double v = values_.front();
  values_.pop_front();
  return v;
}

}  // namespace device
