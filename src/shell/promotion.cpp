/*
 * Stops the clip on frame 1 and listens for clicks there; a click does nothing without a browser
 * service or with an empty address.
 */
#include "promotion.h"

#include "device/services.h"
#include "shell/settings.h"

namespace shell {

void adfvghfjg_1651::created() {
  script(1, [this] {
    stop();
    on<&adfvghfjg_1651::openPromotion>(stage::Ev::Click, *this);
  });
}

void adfvghfjg_1651::openPromotion() {
  if (auto& b = device::services().browser; b && !settings::promoURL.empty())
    b->open(std::string(settings::promoURL));
}

}  // namespace shell
