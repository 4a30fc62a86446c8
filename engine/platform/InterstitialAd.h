#pragma once
#include "engine/platform/FullScreenAd.h"

namespace engine {

// A full-screen ad shown between screens.
class InterstitialAd : public FullScreenAd {
 public:
  explicit InterstitialAd(std::string unitId) : FullScreenAd(std::move(unitId)) {}

  void LoadAd(const AdRequest& request) { StartLoad(request); }

 protected:
  const char* Kind() const override { return "Interstitial ad"; }
};

}  // namespace engine
