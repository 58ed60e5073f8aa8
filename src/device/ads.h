// A stand-in for the advertising extension, drawn on the stage: a banner placeholder at the
// bottom centre that stays on top, and interstitials that load on the stage clock and cover
// the whole stage until tapped or timed out.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "device/services.h"
#include "stage/display.h"
#include "stage/scheduler.h"

namespace device {

class StandInAds : public Ads {
 public:
  static constexpr double kBannerW = 320, kBannerH = 50;
  static constexpr stage::Ms kLoadMs = 2000;     // from a load to ready
  static constexpr stage::Ms kDismissMs = 5000;  // an interstitial shown closes by itself

  StandInAds();
  ~StandInAds() override;

  void showBanner(const std::string& unitId) override;
  bool isInterstitialReady() const override { return ready_; }
  void showInterstitial() override;
  void loadInterstitial(const std::string& unitId) override;

  bool failLoads = false;  // loads then finish with nothing ready

  int banners() const { return banners_; }
  int loads() const { return loads_; }
  int shown() const { return shown_; }
  bool interstitialShowing() const;
  const std::string& bannerUnit() const { return bannerUnit_; }
  const std::string& interstitialUnit() const { return interstitialUnit_; }

 private:
  struct Alive {};
  std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
  stage::ObjPtr banner_, interstitial_;
  struct Timer {
    std::weak_ptr<stage::Stage> runtimeStage;
    stage::TimerId id = 0;
    bool live() const;
    void cancel();
    void start(stage::Ms delay, std::function<void()> fn);
  };
  Timer loadTimer_, dismissTimer_;
  bool ready_ = false;
  int banners_ = 0, loads_ = 0, shown_ = 0;
  std::string bannerUnit_, interstitialUnit_;

  void dismiss();
};

}  // namespace device
