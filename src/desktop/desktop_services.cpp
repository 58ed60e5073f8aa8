#include <memory>

#include "art_sounds.h"
#include "desktop.h"
#include "sdl_audio.h"
#include "sdl_lifecycle.h"

#ifdef ESCAPE_DESKTOP_HAS_DEVICE
#include "device/setup.h"
#endif

namespace desktop {

device::Services makeDesktopServices([[maybe_unused]] const device::Options& opts) {
  device::Services s;
#ifdef ESCAPE_DESKTOP_HAS_DEVICE
  s = device::makeHeadlessServices(opts);
#endif
  auto audio = std::make_shared<SdlAudio>([](const std::string& id) -> std::optional<std::string> {
    if (!stage::hasRuntime()) return std::nullopt;
    return soundFileInGame(stage::rt(), id);
  });
  if (stage::hasRuntime() && !stage::rt().playSound)
    stage::rt().playSound = [a = std::weak_ptr<SdlAudio>(audio)](const std::string& id) {
      if (auto p = a.lock()) p->playSound(id);
    };
  s.audio = audio;
  s.lifecycle = std::make_shared<SdlLifecycle>();
  return s;
}

}  // namespace desktop
