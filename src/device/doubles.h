// Test doubles of the device services: in-memory stores, recording audio, browser and
// lifecycle, scripted HTTP and random sources. The headless runner uses them too.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "device/services.h"

namespace device {

// A store kept in memory. `flushed()` is what a restart would find.
class MemoryStore : public Store {
 public:
  std::optional<double> get(std::string_view key) const override;
  void set(std::string_view key, double value) override;
  bool flush() override;

  int flushes() const { return flushes_; }
  bool failFlushes = false;  // flush() then reports a failed write and keeps the old contents
  const std::map<std::string, double, std::less<>>& values() const { return values_; }
  const std::map<std::string, double, std::less<>>& flushed() const { return flushed_; }

 private:
  std::map<std::string, double, std::less<>> values_, flushed_;
  int flushes_ = 0;
};

// One in-memory store per name; opening a name again gives the same store. Names and values
// are checked as the file stores check them.
class MemoryStores : public Stores {
 public:
  std::shared_ptr<Store> open(std::string_view name) override;
  std::shared_ptr<MemoryStore> store(std::string_view name);  // opens it when new
  int flushes() const;  // over every store

 private:
  std::map<std::string, std::shared_ptr<MemoryStore>, std::less<>> stores_;
};

class RecordingAudio : public Audio {
 public:
  void playMusic(const std::string& soundId, long loops) override;
  void playSound(const std::string& soundId) override;
  void stopAll() override;
  bool musicPlaying() const override { return music_.has_value(); }

  std::vector<std::string> calls;  // "music <id> <loops>", "sound <id>", "stopAll"
  int musicStarts() const { return musicStarts_; }
  const std::optional<std::string>& music() const { return music_; }

 private:
  std::optional<std::string> music_;
  int musicStarts_ = 0;
};

// Records every call; count and last take only what the system browser would open.
class RecordingBrowser : public Browser {
 public:
  void open(const std::string& url) override;
  int count() const { return count_; }
  const std::string& last() const { return last_; }
  std::vector<std::string> calls;

 private:
  int count_ = 0;
  std::string last_;
};

// A device that has loaded all of the app; full screen, keep awake and quit are recorded, and
// quit also quits the runtime when one exists.
class FixedLifecycle : public Lifecycle {
 public:
  void setFullScreenExactFit() override { ++fullScreens; }
  void keepAwake() override { ++keepAwakes; }
  void quit() override;
  double loadedFraction() const override { return 1.0; }

  int fullScreens = 0, keepAwakes = 0, quits = 0;
};

// Replies set per address, delivered from poll(); an address without one fails.
class ScriptedHttp : public Http {
 public:
  RequestId get(const std::string& url, std::function<void(const Reply&)> done) override;
  void drop(RequestId id) override;
  bool pending() const override { return !queue_.empty(); }
  void poll() override;

  void reply(const std::string& url, Reply r) { replies_[url] = std::move(r); }
  std::vector<std::string> requested;

 private:
  struct Request {
    RequestId id;
    std::string url;
    std::function<void(const Reply&)> done;
  };
  std::map<std::string, Reply> replies_;
  std::deque<Request> queue_;
  RequestId next_ = 1;
};

class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::optional<std::uint64_t> seed = std::nullopt);
  double next01() override;

 private:
  std::mt19937_64 gen_;
};

// Returns the queued values in order, then `fallback`.
class ScriptedRandom : public Random {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<double> values) : values_(values.begin(), values.end()) {}
  void push(double v) { values_.push_back(v); }
  double next01() override;
  double fallback = 0;

 private:
  std::deque<double> values_;
};

}  // namespace device
