/*
 * Builds the services of a headless run and publishes what they record as named probes on the
 * stage runtime. The probes look at the same objects the game uses, through weak pointers, so they
 * never prolong a service's life.
 */
#include "device/setup.h"

#include "device/ads.h"
#include "device/doubles.h"
#include "device/http.h"
#include "device/store.h"

namespace device {

Services makeHeadlessServices(const Options& opts) {
  Services s;
  if (opts.dataDir)
    s.stores = std::make_shared<FileStores>(*opts.dataDir);
  else
    s.stores = std::make_shared<MemoryStores>();
  s.audio = std::make_shared<RecordingAudio>();
  s.http = std::make_shared<CurlHttp>();
  s.browser = std::make_shared<RecordingBrowser>();
  s.ads = std::make_shared<StandInAds>();
  s.lifecycle = std::make_shared<FixedLifecycle>();
  s.random = std::make_shared<SeededRandom>(opts.seed);
  return s;
}

namespace {

// A probe reading a double of a concrete type, held weakly: a service gone reads as absent.
template <class T, class Base, class F>
void probeOf(stage::Runtime& rt, const char* name, const std::shared_ptr<Base>& svc, F read,
             stage::Value absent = 0.0) {
  // The cast gives null for a null service or one of another type; lock() then fails at each read
  // and the probe answers `absent`.
  std::weak_ptr<T> w = std::dynamic_pointer_cast<T>(svc);
  rt.probe(name, [w, read, absent]() -> stage::Value {
    if (auto p = w.lock()) return read(*p);
    return absent;
  });
}

double num(int n) { return static_cast<double>(n); }

}  // namespace

void installProbes(stage::Runtime& rt, const Services& s) {
  probeOf<StandInAds>(rt, "ads.banner", s.ads, [](const StandInAds& a) { return num(a.banners()); });
  probeOf<StandInAds>(rt, "ads.shown", s.ads, [](const StandInAds& a) { return num(a.shown()); });
  probeOf<StandInAds>(rt, "ads.loads", s.ads, [](const StandInAds& a) { return num(a.loads()); });
  probeOf<RecordingBrowser>(rt, "links.count", s.browser,
                            [](const RecordingBrowser& b) { return num(b.count()); });
  // This probe yields text, so its absent value is an empty string in place of the default 0.
  probeOf<RecordingBrowser>(
      rt, "links.last", s.browser, [](const RecordingBrowser& b) { return stage::Value(b.last()); },
      std::string());
  // Cast to the interface, not to the recording type, so it works with whichever Audio is
  // installed.
  probeOf<Audio>(rt, "music.playing", s.audio, [](const Audio& a) { return a.musicPlaying() ? 1.0 : 0.0; });
  probeOf<RecordingAudio>(rt, "music.starts", s.audio,
                          [](const RecordingAudio& a) { return num(a.musicStarts()); });
  std::weak_ptr<FixedLifecycle> lc = std::dynamic_pointer_cast<FixedLifecycle>(s.lifecycle);
  // Captured as a raw pointer: the runtime must outlive every call of this probe.
  stage::Runtime* r = &rt;
  rt.probe("app.quit", [lc, r]() -> stage::Value {
    if (auto p = lc.lock()) return num(p->quits);
    // Without a FixedLifecycle to count quits, the runtime's own quit request is reported as 0 or
    // 1.
    return r->quitRequested() ? 1.0 : 0.0;
  });
}

}  // namespace device
