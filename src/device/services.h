// The device services the game uses, each behind a small interface. The desktop program
// installs real implementations; the headless runner and the tests install doubles.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace device {

// A named local key-value store of numbers. Sets stay in memory until flush writes them.
class Store {
 public:
  virtual ~Store() = default;
  virtual std::optional<double> get(std::string_view key) const = 0;
  virtual void set(std::string_view key, double value) = 0;
  virtual bool flush() = 0;  // false when the write failed; the old contents then stay
};

class Stores {
 public:
  virtual ~Stores() = default;
  virtual std::shared_ptr<Store> open(std::string_view name) = 0;
};

// Music on one channel (starting it again restarts it) and sounds of the art.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void playMusic(const std::string& soundId, long loops) = 0;  // >= 2^31-1: endless
  virtual void playSound(const std::string& soundId) = 0;
  virtual void stopAll() = 0;  // the music and every other sound
  virtual bool musicPlaying() const = 0;
};

// HTTP GET of a binary body. Completion arrives on the main thread, from poll().
struct Reply {
  bool ok = false;      // a 2xx answer, received whole and within the limits
  long status = 0;      // HTTP status, 0 when no answer came
  std::string body;     // only when ok
  std::string error;    // why not ok
};
using RequestId = std::uint64_t;  // > 0

class Http {
 public:
  virtual ~Http() = default;
  // Starts a GET; `done` runs once, later, from poll(), unless the request is dropped first.
  // Addresses other than http and https fail (delivered from poll(), never synchronously).
  virtual RequestId get(const std::string& url, std::function<void(const Reply&)> done) = 0;
  virtual void drop(RequestId id) = 0;  // its answer is never delivered
  virtual bool pending() const = 0;     // any request still running
  virtual void poll() = 0;              // moves transfers on and delivers completions
};

// Opening an address in the system browser or store app; returns at once, reports nothing.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(const std::string& url) = 0;
};

// The advertising extension: a banner at the bottom centre, and interstitials.
class Ads {
 public:
  virtual ~Ads() = default;
  virtual void showBanner(const std::string& unitId) = 0;
  virtual bool isInterstitialReady() const = 0;
  virtual void showInterstitial() = 0;
  virtual void loadInterstitial(const std::string& unitId) = 0;
};

// Display and app lifecycle.
class Lifecycle {
 public:
  virtual ~Lifecycle() = default;
  virtual void setFullScreenExactFit() = 0;  // full screen, stretched on both axes
  virtual void keepAwake() = 0;
  virtual void quit() = 0;
  virtual double loadedFraction() const = 0;  // of the app's bytes, for the preloader
};

// Fractions uniform in [0, 1).
class Random {
 public:
  virtual ~Random() = default;
  virtual double next01() = 0;
};

struct Services {
  std::shared_ptr<Stores> stores;
  std::shared_ptr<Audio> audio;
  std::shared_ptr<Http> http;
  std::shared_ptr<Browser> browser;
  std::shared_ptr<Ads> ads;
  std::shared_ptr<Lifecycle> lifecycle;
  std::shared_ptr<Random> random;
};

// The services of this run; set by the program before the shell is made.
Services& services();

// SHA-256 of bytes, as 64 lower-case hex digits; and a comparison with a hex digest given in
// either case.
std::string sha256Hex(std::string_view bytes);
bool digestMatches(std::string_view bytes, std::string_view hexDigest);

}  // namespace device
