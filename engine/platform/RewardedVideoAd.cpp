/*
 * Reaches the rewarded video held by AdsService, starts its loads and raises its reward.
 */
#include "engine/platform/RewardedVideoAd.h"

#include "engine/platform/AdsService.h"

namespace engine {

RewardedVideoAd& RewardedVideoAd::Instance() { return World::Current().Service<AdsService>().RewardedVideo(); }

void RewardedVideoAd::LoadAd(const AdRequest& request, const std::string& unitId) {
  // Set before StartLoad, which receives only the request.
  SetUnitId(unitId);
  StartLoad(request);
}

void RewardedVideoAd::BeforeClosed(bool watchedToEnd) {
  if (watchedToEnd) OnRewarded.Raise(World::Current().Service<AdsService>().Reward());
}

}  // namespace engine
