#pragma once
#include <memory>
#include <string>

#include "engine/platform/AdsService.h"
#include "engine/platform/FullScreenAd.h"

namespace engine {

// Scripts the advertising SDK of the current world and plays the person watching ads.
class AdsDriver {
 public:
  AdsDriver() : ads_(World::Current().Service<AdsService>()) {}

  void FailNextLoads(const std::string& message, int count = 1) { ads_.FailNextLoads(message, count); }
  void FailAllLoads(const std::string& message) { ads_.FailAllLoads(message); }
  void SucceedLoads() { ads_.FailAllLoads({}); }

  // Shown full-screen ads stay open until CloseOpenAd.
  void HoldOpenAds(bool hold) { ads_.SetHoldOpenAds(hold); }
  std::shared_ptr<FullScreenAd> OpenAd() const { return ads_.OpenAd(); }
  // Closes the open full-screen ad (reported in the next frame); false when none is open.
  bool CloseOpenAd(bool watchedToEnd = true);
  void Click(AdUnit& ad) { ad.Click(); }

 private:
  AdsService& ads_;
};

}  // namespace engine
