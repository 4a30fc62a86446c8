#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/AdTypes.h"
#include "engine/platform/BannerView.h"
#include "engine/platform/InterstitialAd.h"
#include "engine/platform/RewardedVideoAd.h"
#include "engine/ui/UIEvent.h"

namespace farm {

// The game's ads: a banner at the bottom, interstitials between screens and a rewarded video the
// game never shows. One controller on the persistent object "Ads" for the whole run; game code
// finds it by that name.
class AdControllerScript : public engine::Component {
  ENGINE_TYPE(AdControllerScript, engine::Component)

 public:
  static void Reflect(engine::Fields<AdControllerScript>& f) {
    f.Add("hideBanner", &AdControllerScript::hideBanner)
        .Add("OnRewardClosed", &AdControllerScript::OnRewardClosed)
        .Add("OnRewardLoadFailed", &AdControllerScript::OnRewardLoadFailed)
        .Add("OnInterstitialClosed", &AdControllerScript::OnInterstitialClosed)
        .Add("OnInterstitialLoadFailed", &AdControllerScript::OnInterstitialLoadFailed)
        .Method("RequestBanner", &AdControllerScript::RequestBanner)
        .Method("RequestInterstitial", &AdControllerScript::RequestInterstitial)
        .Method("RequestRewardBasedVideo", &AdControllerScript::RequestRewardBasedVideo)
        .Method("ShowRewardBasedVideo", &AdControllerScript::ShowRewardBasedVideo)
        .Method("HideBanner", &AdControllerScript::HideBanner)
        .Method("ShowBanner", &AdControllerScript::ShowBanner);
  }

  static constexpr const char* objectName = "Ads";
  // Our ad account's ids.
  static constexpr const char* appId = "farm-ads-app";
  static constexpr const char* bannerUnitId = "farm-ads-banner";
  static constexpr const char* interstitialUnitId = "farm-ads-interstitial";

  std::shared_ptr<engine::BannerView> bannerView;
  std::shared_ptr<engine::InterstitialAd> interstitial;
  engine::RewardedVideoAd* rewardBasedVideo = nullptr;
  // While set no banner is requested and none shows.
  bool hideBanner = false;
  engine::UIEvent<> OnRewardClosed;
  engine::UIEvent<> OnRewardLoadFailed;
  engine::UIEvent<> OnInterstitialClosed;
  engine::UIEvent<> OnInterstitialLoadFailed;

  // The controller of the run.
  static AdControllerScript* Ins();
  // The controller on the scene object "Ads"; null when there is none.
  static AdControllerScript* OnAdsObject();

  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  bool ShowInterstitial();
  void ShowRewardBasedVideo();
  void HideBanner();
  void ShowBanner();
  engine::AdRequest CreateAdRequest() const { return {}; }

  void HandleAdLoaded();
  void HandleAdFailedToLoad(std::string message);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(std::string message);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialLeftApplication();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(std::string message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoRewarded(engine::AdReward reward);
  void HandleRewardBasedVideoLeftApplication();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool duplicate = false;
};

}  // namespace farm
