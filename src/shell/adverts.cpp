// Interstitial adverts and the outbound links of the shell's pages.
#include "device/services.h"
#include "shell/mainclass.h"
#include "shell/settings.h"

namespace shell {

void Mainclass::interAdFun() { interAdFunMain(); }

// Shows an interstitial when one is ready, else asks for one to be loaded; no cap, no pause.
void Mainclass::interAdFunMain() {
  auto& ads = device::services().ads;
  if (!ads) return;
  if (ads->isInterstitialReady())
    ads->showInterstitial();
  else
    ads->loadInterstitial(fullID);
}

void Mainclass::openLink(const std::string& url) {
  if (url.empty()) return;
  if (auto& b = device::services().browser) b->open(url);
}

void Mainclass::rateFun() { openLink(std::string(settings::rateURL)); }
void Mainclass::ratefun2() { rateFun(); }
void Mainclass::decorefun() { openLink(std::string(settings::developerURL)); }

void Mainclass::walkFun() {
  if (validLevel(lev)) openLink(std::string(settings::walkthrough[static_cast<std::size_t>(lev - 1)]));
}

}  // namespace shell
