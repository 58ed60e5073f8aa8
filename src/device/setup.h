// The services of a run without a window, and the probes through which play scripts read them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "device/services.h"
#include "stage/runtime.h"

namespace device {

struct Options {
  std::optional<std::string> dataDir;  // the progress store's folder; in memory when absent
  std::optional<std::uint64_t> seed;   // of the random source; from the system when absent
};

// File store when a data directory is given, else memory; recording audio, browser and
// lifecycle; real HTTP; the stand-in adverts; seeded random.
Services makeHeadlessServices(const Options& opts);

// Probes: ads.banner, ads.shown, ads.loads, links.count, links.last, music.playing,
// music.starts, app.quit. A probe of a service that is not a double reads 0 (or "").
void installProbes(stage::Runtime& rt, const Services& s);

}  // namespace device
