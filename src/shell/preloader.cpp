/*
 * Moves a counter toward the loaded share on each stage frame, so an app loaded from the start
 * still needs 100 frames; then the handler removes itself and schedules the shell's jump to frame
 * 2.
 */
#include "preloader.h"

#include <cmath>

#include "device/services.h"
#include "shell/mainclass.h"
#include "stage/runtime.h"

namespace shell {

double loadedPercent(double fraction) { return std::floor(fraction * 100 + 0.5); }

void PreloaderClass::created() {
  stage::rt().stage().on<&PreloaderClass::onFrame>(stage::Ev::EnterFrame, *this);
}

void PreloaderClass::onFrame() {
  auto& lc = device::services().lifecycle;
  // Without a lifecycle service the app counts as fully loaded, so the counter still reaches 100.
  txtPerct = loadedPercent(lc ? lc->loadedFraction() : 1.0);
  if (txtPerct > loadedval) loadedval += 1;
  if (loadedval >= 100 && txtPerct >= 100 && !loadingVar) {
    loadingVar = true;
    stage::rt().stage().off<&PreloaderClass::onFrame>(stage::Ev::EnterFrame, *this);
    // The shell is looked up when the delay ends; the lambda holds no pointer to it or to this
    // clip.
    stage::rt().sched().after(1000, [] {
      if (auto* s = Mainclass::instance()) s->gotoAndPlay(2);
    });
  }
}

std::optional<stage::Value> PreloaderClass::field(std::string_view name) const {
  if (name == "loadedval") return std::optional<stage::Value>(std::in_place, loadedval);
  if (name == "txtPerct") return std::optional<stage::Value>(std::in_place, txtPerct);
  if (name == "loadingVar") return std::optional<stage::Value>(std::in_place, loadingVar);
  return std::nullopt;
}

}  // namespace shell
