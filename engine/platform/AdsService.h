#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/World.h"
#include "engine/platform/AdTypes.h"

namespace engine {

class AdUnit;
class FullScreenAd;
class RewardedVideoAd;

// The advertising SDK of the run: initialisation, the outcome of loads, the rewarded video
// and the ads' reports waiting for the next frame. Loads succeed unless the world setting
// "ads-fail" names a failure message (every load then fails with it) or a test scripts
// failures here.
class AdsService : public WorldService {
 public:
  AdsService();
  ~AdsService() override;

  // Completes (calls `onComplete`) in the next frame.
  void Initialize(const std::string& appId, std::function<void()> onComplete = {});
  bool Initialized() const { return !appIds_.empty(); }
  const std::vector<std::string>& InitializedAppIds() const { return appIds_; }
  // iOS only: whether the app pauses while an ad covers it.
  void SetPauseOnBackground(bool pause) { pauseOnBackground_ = pause; }
  bool PauseOnBackground() const { return pauseOnBackground_; }

  // Every load from now on fails with `message`; an empty message lets them succeed again.
  void FailAllLoads(std::string message) { failAll_ = std::move(message); }
  // The next `count` loads fail with `message`, before the standing rule applies.
  void FailNextLoads(const std::string& message, int count = 1);
  // The outcome for a load being asked for now: a failure message, or none for success.
  std::optional<std::string> TakeLoadFailure();

  // While held, a shown full-screen ad stays open until closed (FullScreenAd::Close).
  void SetHoldOpenAds(bool hold) { holdOpen_ = hold; }
  bool HoldOpenAds() const { return holdOpen_; }
  void SetOpenAd(std::weak_ptr<FullScreenAd> ad) { openAd_ = std::move(ad); }
  // The full-screen ad on screen, if any.
  std::shared_ptr<FullScreenAd> OpenAd() const;

  RewardedVideoAd& RewardedVideo();
  void SetReward(AdReward reward) { reward_ = std::move(reward); }
  const AdReward& Reward() const { return reward_; }

  // Runs `action` on `ad` at the start of the next frame, unless it is gone or destroyed.
  void Later(std::weak_ptr<AdUnit> ad, std::function<void(AdUnit&)> action);

 private:
  void RunDue();

  struct Pending {
    std::weak_ptr<AdUnit> ad;
    std::function<void(AdUnit&)> action;
  };
  std::vector<std::string> appIds_;
  std::vector<std::function<void()>> initCallbacks_;
  bool pauseOnBackground_ = false;
  std::string failAll_;
  std::deque<std::string> failNext_;
  bool holdOpen_ = false;
  std::weak_ptr<FullScreenAd> openAd_;
  std::shared_ptr<RewardedVideoAd> rewarded_;
  AdReward reward_;
  std::vector<Pending> pending_;
  int hook_ = 0;
};

// Static access as the game expects it.
class Ads {
 public:
  static void Initialize(const std::string& appId, std::function<void()> onComplete = {});
  static bool IsInitialized();
  static void SetPauseOnBackground(bool pause);
};

}  // namespace engine
