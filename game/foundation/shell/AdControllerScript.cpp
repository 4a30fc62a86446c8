/*
 * Keeps one ad controller per world and passes requests for three kinds of advert to the engine's
 * ad service. Awake claims the shared slot or destroys a duplicate, Start sets up the service and
 * subscribes to the rewarded video, and later calls load and show adverts. Loading and showing are
 * separate steps, so an interstitial must be requested ahead of the moment it is shown. The
 * handlers log what happens, and some also raise an event that other code can listen to.
 */
#include "game/foundation/shell/AdControllerScript.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "engine/platform/AdsService.h"
#include "engine/platform/Application.h"
#include "engine/scene/ObjectFinder.h"

namespace farm {

namespace {

// Held by the world, so the slot belongs to the current world rather than to the whole process.
struct AdsInstance : engine::WorldService {
  engine::Ref<AdControllerScript> ins;
};

AdsInstance& Shared() { return engine::World::Current().Service<AdsInstance>(); }

// Accepts null, so the first request for an advert can call it before one exists.
void DestroyAd(const std::shared_ptr<engine::AdUnit>& ad) {
  if (ad) ad->Destroy();
}

}  // namespace

AdControllerScript* AdControllerScript::Ins() { return Shared().ins.Get(); }

// Looks the object up by name, independently of the shared slot that Ins reads.
AdControllerScript* AdControllerScript::OnAdsObject() {
  engine::SceneObject* object = engine::ObjectFinder::Find(objectName);
  return object ? object->GetComponent<AdControllerScript>() : nullptr;
}

void AdControllerScript::Awake() {
  AdsInstance& shared = Shared();
  // Finding this controller already in the slot is fine; only a different live one makes this a
  // duplicate.
  if (AdControllerScript* other = shared.ins.Get(); other && other != this) {
    // The flag makes Start and OnDestroy return early, so a duplicate never subscribes to the
    // adverts or touches the shared slot.
    duplicate = true;
    engine::Object::Destroy(GetSceneObject());
    return;
  }
  shared.ins = this;
  // Keeps the object alive across scene loads, so the adverts and their handlers survive a change
  // of scene.
  engine::World::Current().DontDestroyOnLoad(GetSceneObject());
}

void AdControllerScript::Start() {
  if (duplicate) return;
  AdsInstance& shared = Shared();
  if (!shared.ins) shared.ins = this;
  engine::Ads::SetPauseOnBackground(true);
  engine::Ads::Initialize(appId);
  engine::Ads::Initialize(appId, [] {});
  // The rewarded video is one shared object, unlike the banner and the interstitial, which are
  // made anew for each request. Its handlers are therefore attached once here and not in
  // RequestRewardBasedVideo.
  rewardBasedVideo = &engine::RewardedVideoAd::Instance();
  rewardBasedVideo->OnLoaded.Add(this, &AdControllerScript::HandleRewardBasedVideoLoaded);
  rewardBasedVideo->OnFailedToLoad.Add(this, &AdControllerScript::HandleRewardBasedVideoFailedToLoad);
  rewardBasedVideo->OnOpened.Add(this, &AdControllerScript::HandleRewardBasedVideoOpened);
  rewardBasedVideo->OnStarted.Add(this, &AdControllerScript::HandleRewardBasedVideoStarted);
  rewardBasedVideo->OnRewarded.Add(this, &AdControllerScript::HandleRewardBasedVideoRewarded);
  rewardBasedVideo->OnClosed.Add(this, &AdControllerScript::HandleRewardBasedVideoClosed);
  rewardBasedVideo->OnLeftApplication.Add(this, &AdControllerScript::HandleRewardBasedVideoLeftApplication);
}

void AdControllerScript::OnDestroy() {
  if (duplicate) return;
  AdsInstance& shared = Shared();
  // Clears the slot only while it still points here, so another controller's claim is left alone.
  if (shared.ins.Get() == this) shared.ins = nullptr;
}

void AdControllerScript::RequestBanner() {
  // While hidden, a banner is not even loaded. ShowBanner clears the flag but requests nothing, so
  // a banner refused here has to be requested again.
  if (hideBanner) return;
  // The old banner goes before the new one is made, so two never share the bottom of the screen.
  DestroyAd(bannerView);
  bannerView =
      std::make_shared<engine::BannerView>(bannerUnitId, engine::AdSize::SmartBanner, engine::AdPosition::Bottom);
  bannerView->OnLoaded.Add(this, &AdControllerScript::HandleAdLoaded);
  bannerView->OnFailedToLoad.Add(this, &AdControllerScript::HandleAdFailedToLoad);
  bannerView->OnOpened.Add(this, &AdControllerScript::HandleAdOpened);
  bannerView->OnClosed.Add(this, &AdControllerScript::HandleAdClosed);
  bannerView->OnLeftApplication.Add(this, &AdControllerScript::HandleAdLeftApplication);
  bannerView->LoadAd(CreateAdRequest());
}

void AdControllerScript::RequestInterstitial() {
  // Each request discards the current interstitial, even one that has loaded and not yet been
  // shown.
  DestroyAd(interstitial);
  interstitial = std::make_shared<engine::InterstitialAd>(interstitialUnitId);
  interstitial->OnLoaded.Add(this, &AdControllerScript::HandleInterstitialLoaded);
  interstitial->OnFailedToLoad.Add(this, &AdControllerScript::HandleInterstitialFailedToLoad);
  interstitial->OnOpened.Add(this, &AdControllerScript::HandleInterstitialOpened);
  interstitial->OnClosed.Add(this, &AdControllerScript::HandleInterstitialClosed);
  interstitial->OnLeftApplication.Add(this, &AdControllerScript::HandleInterstitialLeftApplication);
  interstitial->LoadAd(CreateAdRequest());
}

void AdControllerScript::RequestRewardBasedVideo() {
  // Before Start the pointer is still null, so the request goes to the shared object directly.
  engine::RewardedVideoAd& video = rewardBasedVideo ? *rewardBasedVideo : engine::RewardedVideoAd::Instance();
  video.LoadAd(CreateAdRequest(), "");
}

// Returns true only if a loaded interstitial was told to show. On false no load is started either,
// so no close event follows from this call.
bool AdControllerScript::ShowInterstitial() {
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
    return true;
  }
  engine::Log::Info("Interstitial is not ready yet");
  return false;
}

void AdControllerScript::ShowRewardBasedVideo() {
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
    rewardBasedVideo->Show();
    return;
  }
  engine::Log::Info("Reward based video ad is not ready yet");
}

void AdControllerScript::HideBanner() {
  if (bannerView) bannerView->Hide();
  // Set even when there is no banner yet, so that later requests are refused until ShowBanner.
  hideBanner = true;
}

void AdControllerScript::ShowBanner() {
  if (bannerView) bannerView->Show();
  hideBanner = false;
}

void AdControllerScript::HandleAdLoaded() { engine::Log::Info("HandleAdLoaded event received"); }

void AdControllerScript::HandleAdFailedToLoad(std::string message) {
  engine::Log::Info("HandleFailedToReceiveAd event received with message: " + message);
}

void AdControllerScript::HandleAdOpened() { engine::Log::Info("HandleAdOpened event received"); }
void AdControllerScript::HandleAdClosed() { engine::Log::Info("HandleAdClosed event received"); }
void AdControllerScript::HandleAdLeftApplication() { engine::Log::Info("HandleAdLeftApplication event received"); }
void AdControllerScript::HandleInterstitialLoaded() { engine::Log::Info("HandleInterstitialLoaded event received"); }

void AdControllerScript::HandleInterstitialFailedToLoad(std::string message) {
  engine::Log::Info("HandleInterstitialFailedToLoad event received with message: " + message);
  // Raised without the message, which goes only to the log.
  OnInterstitialLoadFailed.Invoke();
}

void AdControllerScript::HandleInterstitialOpened() { engine::Log::Info("HandleInterstitialOpened event received"); }

void AdControllerScript::HandleInterstitialClosed() {
  engine::Log::Info("HandleInterstitialClosed event received");
  OnInterstitialClosed.Invoke();
}

void AdControllerScript::HandleInterstitialLeftApplication() {
  engine::Log::Info("HandleInterstitialLeftApplication event received");
}

void AdControllerScript::HandleRewardBasedVideoLoaded() {
  engine::Log::Info("HandleRewardBasedVideoLoaded event received");
}

void AdControllerScript::HandleRewardBasedVideoFailedToLoad(std::string message) {
  engine::Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
  OnRewardLoadFailed.Invoke();
}

void AdControllerScript::HandleRewardBasedVideoOpened() {
  engine::Log::Info("HandleRewardBasedVideoOpened event received");
}

void AdControllerScript::HandleRewardBasedVideoStarted() {
  engine::Log::Info("HandleRewardBasedVideoStarted event received");
}

void AdControllerScript::HandleRewardBasedVideoClosed() {
  engine::Log::Info("HandleRewardBasedVideoClosed event received");
  // Raised on every close, whether or not a reward was earned, so listeners cannot take it as
  // proof of one.
  OnRewardClosed.Invoke();
}

void AdControllerScript::HandleRewardBasedVideoRewarded(engine::AdReward reward) {
  std::ostringstream amount;
  amount << reward.amount;
  engine::Log::Info("HandleRewardBasedVideoRewarded event received for " + amount.str() + " " + reward.type);
}

void AdControllerScript::HandleRewardBasedVideoLeftApplication() {
  engine::Log::Info("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace farm
