/*
 * Plays the part of an advert service with plain stage objects and scheduler timers. A load starts
 * a timer that sets ready_; showing uses ready_ up, covers the stage and starts a second timer,
 * and either a click or that timer ends in dismiss(). Callbacks carry a weak reference to alive_
 * next to the raw this pointer, and return early once the object is gone.
 */
#include "device/ads.h"

#include "stage/clip.h"
#include "stage/runtime.h"

namespace device {

namespace {

stage::ObjPtr placeholder(std::string name, stage::Rect area, std::uint32_t rgba, std::string caption) {
  auto o = std::make_shared<stage::Clip>();
  o->stop();
  o->setName(std::move(name));
  o->fills().push_back(stage::Fill{area, {}, rgba});
  o->caption = std::move(caption);
  o->mouseEnabled = true;
  return o;
}

void detach(const stage::ObjPtr& o) {
  if (o && o->parent()) o->parent()->removeChild(*o);
}

}  // namespace

// Ids are only meaningful on the scheduler that gave them, while its runtime lives; the
// runtime is known by its stage, held weakly (an address could be reused by the next one).
bool StandInAds::Timer::live() const {
  if (id == 0 || !stage::hasRuntime()) return false;
  // The lock fails once the stage is destroyed. A different stage means another runtime has taken
  // over, where the same id could belong to an unrelated timer.
  auto st = runtimeStage.lock();
  return st && st == stage::rt().stagePtr() && stage::rt().sched().active(id);
}

void StandInAds::Timer::cancel() {
  if (live()) stage::rt().sched().cancel(id);
  *this = {};
}

void StandInAds::Timer::start(stage::Ms delay, std::function<void()> fn) {
  // Restarting replaces a pending timer, so one Timer never has two callbacks waiting.
  cancel();
  runtimeStage = stage::rt().stagePtr();
  id = stage::rt().sched().after(delay, std::move(fn));
}

StandInAds::StandInAds() = default;

StandInAds::~StandInAds() {
  loadTimer_.cancel();
  dismissTimer_.cancel();
  detach(banner_);
  detach(interstitial_);
}

void StandInAds::showBanner(const std::string& unitId) {
  ++banners_;
  bannerUnit_ = unitId;
  if (!stage::hasRuntime()) return;
  auto& st = stage::rt().stage();
  if (!banner_) banner_ = placeholder("adBanner", {0, 0, kBannerW, kBannerH}, 0x303030FF, "Advert");
  // Worked out at each call from the current stage size: a stage of 800 by 600 puts the banner at
  // 240, 550.
  banner_->setPos((st.stageWidth - kBannerW) / 2, st.stageHeight - kBannerH);
  // Overlays stay above the game; a showing interstitial stays above the banner.
  if (banner_->parent() != &st) {
    st.addOverlay(banner_);
    if (interstitialShowing()) st.addOverlay(interstitial_);
  }
}

void StandInAds::loadInterstitial(const std::string& unitId) {
  ++loads_;
  interstitialUnit_ = unitId;
  // A load asked for while one is ready or pending is still counted and its unit kept, but it does
  // not restart the wait.
  if (ready_ || loadTimer_.live() || !stage::hasRuntime()) return;
  std::weak_ptr<Alive> alive = alive_;
  loadTimer_.start(kLoadMs, [this, alive] {
    if (alive.expired()) return;
    loadTimer_ = {};
    // With failLoads set, ready_ stays false and the timer is idle again, so a later load can
    // start.
    if (!failLoads) ready_ = true;
  });
}

void StandInAds::showInterstitial() {
  if (!ready_ || !stage::hasRuntime()) return;
  // One load pays for one showing; the next needs another loadInterstitial().
  ready_ = false;
  ++shown_;
  auto& st = stage::rt().stage();
  interstitial_ = placeholder("adInterstitial", {0, 0, st.stageWidth, st.stageHeight}, 0x202020F0,
                              "Advert - tap to close");
  std::weak_ptr<Alive> alive = alive_;
  interstitial_->on(stage::Ev::Click, {this, &kDismissMs}, alive, [this](stage::Event& e) {
    e.stopPropagation();
    dismiss();
  });
  st.addOverlay(interstitial_);
  dismissTimer_.start(kDismissMs, [this, alive] {
    if (alive.expired()) return;
    dismissTimer_ = {};
    dismiss();
  });
}

bool StandInAds::interstitialShowing() const { return interstitial_ && interstitial_->onStage(); }

void StandInAds::dismiss() {
  // After a tap the timeout is still pending, and left running it would close a later interstitial
  // early.
  dismissTimer_.cancel();
  detach(interstitial_);
  interstitial_.reset();
}

}  // namespace device
