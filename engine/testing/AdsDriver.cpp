#include "engine/testing/AdsDriver.h"

namespace engine {

bool AdsDriver::CloseOpenAd(bool watchedToEnd) {
  auto ad = ads_.OpenAd();
  if (!ad) return false;
  ad->Close(watchedToEnd);
  return true;
}

}  // namespace engine
