/*
 * Fills in the services by layers: the device layer's headless set when it is compiled in, then
 * the SDL sound and lifecycle over it. That order matters, because assigning the headless set
 * replaces the whole of `s`.
 */
#include <memory>

#include "art_sounds.h"
#include "desktop.h"
#include "sdl_audio.h"
#include "sdl_lifecycle.h"

#ifdef ESCAPE_DESKTOP_HAS_DEVICE
#include "device/browser.h"
#include "device/setup.h"
#include "device/store.h"
#endif

namespace desktop {

device::Services makeDesktopServices([[maybe_unused]] const device::Options& opts) {
  device::Services s;
#ifdef ESCAPE_DESKTOP_HAS_DEVICE
  // The player's progress is kept on disk, in the default folder unless one is given.
  device::Options o = opts;
  if (!o.dataDir)
    if (std::string dir = device::defaultDataDir(); !dir.empty()) o.dataDir = dir;
  s = device::makeHeadlessServices(o);
  s.browser = std::make_shared<device::SystemBrowser>();
#endif
  auto audio = std::make_shared<SdlAudio>([](const std::string& id) -> std::optional<std::string> {
    if (!stage::hasRuntime()) return std::nullopt;
    return soundFileInGame(stage::rt(), id);
  });
  // A hook already set is kept. The weak pointer stops the runtime from keeping the audio alive;
  // once that is gone, the hook does nothing.
  if (stage::hasRuntime() && !stage::rt().playSound)
    stage::rt().playSound = [a = std::weak_ptr<SdlAudio>(audio)](const std::string& id) {
      if (auto p = a.lock()) p->playSound(id);
    };
  s.audio = audio;
  s.lifecycle = std::make_shared<SdlLifecycle>();
  return s;
}

}  // namespace desktop
