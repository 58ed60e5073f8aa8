// The stand-in adverts on a runtime: load timing, showing, dismissal and the banner on top.
#include <gtest/gtest.h>

#include "device/ads.h"
#include "stage/clip.h"
#include "stage/runtime.h"

namespace {

using device::StandInAds;

// The runtime is declared before the adverts, so the adverts are destroyed first, while the stage
// they were shown on still exists.
class AdsTest : public ::testing::Test {
 protected:
  stage::Runtime rt;
  std::shared_ptr<StandInAds> ads = std::make_shared<StandInAds>();

  stage::Stage& st() { return rt.stage(); }
  // Looked up by name on each call and null when no interstitial is up, so a test can call it
  // again after a dismissal without holding an old pointer.
  stage::DisplayObject* interstitial() { return st().child("adInterstitial"); }
  // Presses and releases at one point, then flushes the scheduler, so that callers can check the
  // outcome straight away.
  void tap(stage::Point p) {
    rt.input().pointerDown(p);
    rt.input().pointerUp(p);
    rt.sched().flush();
  }
  // The assertion ends only this helper when it fails; the calling test records the failure and
  // carries on.
  void loadAndWait() {
    ads->loadInterstitial("full");
    rt.sched().runFor(StandInAds::kLoadMs);
    ASSERT_TRUE(ads->isInterstitialReady());
  }
  // A clip under everything that counts the taps reaching it.
  std::shared_ptr<stage::Clip> underneath(int& taps) {
    auto c = std::make_shared<stage::Clip>();
    c->fills().push_back(stage::Fill{{0, 0, st().stageWidth, st().stageHeight}, {}, 0x808080FF});
    // The listener keeps a reference to the caller's counter, so the counter must outlive the
    // clip's use in the test.
    c->on(stage::Ev::Click, {&taps, nullptr}, {}, [&taps](stage::Event&) { ++taps; });
    // Index 0 puts the clip below what is already on the stage, so it gets a tap only when nothing
    // above takes it.
    st().addChildAt(c, 0);
    return c;
  }
};

TEST_F(AdsTest, ReadyTwoSecondsAfterLoadNotBefore) {
  EXPECT_FALSE(ads->isInterstitialReady());
  ads->loadInterstitial("full");
  ads->loadInterstitial("full");  // a load under way is not started twice
  // Stops one millisecond short, then runs that last one, which pins readiness to exactly kLoadMs
  // after the load began.
  rt.sched().runFor(StandInAds::kLoadMs - 1);
  EXPECT_FALSE(ads->isInterstitialReady());
  rt.sched().runFor(1);
  EXPECT_TRUE(ads->isInterstitialReady());
  // Both requests are counted, even though one wait made the advert ready.
  EXPECT_EQ(ads->loads(), 2);
  EXPECT_EQ(ads->interstitialUnit(), "full");
}

TEST_F(AdsTest, ShowCoversTheStageAndUsesTheAdvertUp) {
  ads->showInterstitial();  // nothing ready: nothing shown
  EXPECT_EQ(interstitial(), nullptr);
  EXPECT_EQ(ads->shown(), 0);
  loadAndWait();
  ads->showInterstitial();
  ASSERT_NE(interstitial(), nullptr);
  EXPECT_EQ(st().children().back().get(), interstitial());
  stage::Rect b = interstitial()->bounds();
  EXPECT_EQ(b.w, st().stageWidth);
  EXPECT_EQ(b.h, st().stageHeight);
  EXPECT_FALSE(interstitial()->caption.empty());
  EXPECT_FALSE(ads->isInterstitialReady());
  EXPECT_EQ(ads->shown(), 1);
  // The first showing used the loaded advert up, so a second call without a new load leaves the
  // count at 1.
  ads->showInterstitial();
  EXPECT_EQ(ads->shown(), 1);
}

TEST_F(AdsTest, TapOrFiveSecondsDismiss) {
  int taps = 0;
  auto under = underneath(taps);
  for (bool byTap : {true, false}) {
    SCOPED_TRACE(byTap ? "tap" : "timeout");
    loadAndWait();
    ads->showInterstitial();
    // One millisecond before the timeout the advert must still be up; the tap or the last
    // millisecond then ends it, so each round proves its own cause.
    rt.sched().runFor(StandInAds::kDismissMs - 1);
    ASSERT_NE(interstitial(), nullptr);
    if (byTap) {
      tap({10, 10});
      EXPECT_EQ(taps, 0) << "the tap on the advert reached what lies under it";
    } else {
      rt.sched().runFor(1);
    }
    EXPECT_EQ(interstitial(), nullptr);
    EXPECT_FALSE(ads->interstitialShowing());
  }
  // With the adverts gone the same point reaches the clip, and the count of 1 shows that neither
  // round let a tap through.
  tap({10, 10});
  EXPECT_EQ(taps, 1);
  // A dismissed advert's timer does not close the next one early.
  loadAndWait();
  ads->showInterstitial();
  rt.sched().runFor(StandInAds::kDismissMs - 1);
  EXPECT_NE(interstitial(), nullptr);
}

TEST_F(AdsTest, FailedLoadLeavesNothingReadyAndTheNextLoadRetries) {
  ads->failLoads = true;
  ads->loadInterstitial("full");
  // Ten load times leave room for a success that is merely late.
  rt.sched().runFor(10 * StandInAds::kLoadMs);
  EXPECT_FALSE(ads->isInterstitialReady());
  ads->showInterstitial();
  EXPECT_EQ(interstitial(), nullptr);
  ads->failLoads = false;
  loadAndWait();
}

TEST_F(AdsTest, BannerAtBottomCentreStaysOnTopAndTakesTaps) {
  ads->showBanner("banner");
  auto* banner = st().child("adBanner");
  ASSERT_NE(banner, nullptr);
  stage::Rect b = banner->bounds();
  // Centred across the stage: a width of 1280 would give x = 480 for the 320 wide banner.
  EXPECT_EQ(b.x, (st().stageWidth - 320) / 2);
  EXPECT_EQ(b.y, st().stageHeight - 50);
  EXPECT_EQ(b.w, 320);
  EXPECT_EQ(b.h, 50);
  int taps = 0;
  auto under = underneath(taps);
  st().addChild(std::make_shared<stage::Clip>());  // added later, above the banner
  // A whole frame period passes before the order is checked, giving the banner a frame in which to
  // get back above the newer clip.
  rt.sched().runFor(rt.sched().framePeriod());
  EXPECT_EQ(st().children().back().get(), banner);
  stage::Point inBanner{st().stageWidth / 2, st().stageHeight - 25};
  EXPECT_EQ(rt.input().hitAt(inBanner), banner);
  tap(inBanner);
  EXPECT_EQ(taps, 0);
  // An interstitial covers the banner too, and the banner comes back on top after it.
  loadAndWait();
  ads->showInterstitial();
  st().addChild(std::make_shared<stage::Clip>());
  rt.sched().runFor(rt.sched().framePeriod());
  EXPECT_EQ(st().children().back().get(), interstitial());
  // The clip just added must end up below both adverts, with the banner directly under the
  // interstitial.
  EXPECT_EQ(st().children()[st().numChildren() - 2].get(), banner);
  tap({1, 1});
  EXPECT_EQ(st().children().back().get(), banner);
  EXPECT_EQ(ads->banners(), 1);
  EXPECT_EQ(ads->bannerUnit(), "banner");
}

TEST_F(AdsTest, GoneAdsLeaveTheStageAndTheirTimersHarmless) {
  ads->showBanner("banner");
  loadAndWait();
  ads->showInterstitial();
  // Leaves a load under way as well, so the reset happens with a banner, a showing interstitial
  // and a pending load.
  ads->loadInterstitial("full");
  ads.reset();
  EXPECT_EQ(st().child("adBanner"), nullptr);
  EXPECT_EQ(interstitial(), nullptr);
  // Runs well past the dismissal time, so that a timer left behind by the destroyed adverts would
  // come due here.
  rt.sched().runFor(3 * StandInAds::kDismissMs);
}

}  // namespace

namespace {

// The services outlive a runtime in tests and the runner: nothing of the old one lingers.
TEST(AdsAcrossRuntimes, NextRuntimeStartsClean) {
  StandInAds ads;
  {
    stage::Runtime first;
    ads.showBanner("banner");
    ads.loadInterstitial("full");
    // Stops halfway, so the first runtime is destroyed with the load unfinished.
    first.sched().runFor(StandInAds::kLoadMs / 2);
  }
  stage::Runtime second;
  second.sched().after(StandInAds::kLoadMs, [] {});  // an unrelated timer with the same id
  ads.loadInterstitial("full");
  // If the old load still counted as under way, the new request would be ignored and nothing would
  // be ready after this wait.
  second.sched().runFor(StandInAds::kLoadMs);
  EXPECT_TRUE(ads.isInterstitialReady());
  ads.showBanner("banner");
  EXPECT_NE(second.stage().child("adBanner"), nullptr);
}

}  // namespace
