#pragma once
#include "engine/platform/FullScreenAd.h"

namespace engine {

// The SDK's one rewarded video: besides the common events it reports that the video
// started and, when watched to the end, the reward (before it closes).
class RewardedVideoAd : public FullScreenAd {
 public:
  RewardedVideoAd() : FullScreenAd("") {}

  // The run's rewarded video.
  static RewardedVideoAd& Instance();

  void LoadAd(const AdRequest& request, const std::string& unitId);

  Event<> OnStarted;
  Event<AdReward> OnRewarded;

 protected:
  const char* Kind() const override { return "Rewarded video ad"; }
  void AfterOpened() override { OnStarted.Raise(); }
  void BeforeClosed(bool watchedToEnd) override;
};

}  // namespace engine
