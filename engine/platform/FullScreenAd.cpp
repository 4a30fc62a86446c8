#include "engine/platform/FullScreenAd.h"

#include "engine/core/Log.h"
#include "engine/platform/AdsService.h"

namespace engine {

void FullScreenAd::Show() {
  if (!loaded_ || IsDestroyed()) {
    Log::Warning(std::string(Kind()) + " \"" + UnitId() + "\" is not loaded; nothing to show");
    return;
  }
  loaded_ = false;
  Later([](AdUnit& unit) {
    auto& ad = static_cast<FullScreenAd&>(unit);
    ad.open_ = true;
    AdsService& ads = World::Current().Service<AdsService>();
    ads.SetOpenAd(std::static_pointer_cast<FullScreenAd>(ad.shared_from_this()));
    ad.OnOpened.Raise();
    ad.AfterOpened();
    if (!ads.HoldOpenAds()) ad.Later([](AdUnit& again) { static_cast<FullScreenAd&>(again).CloseNow(true); });
  });
}

void FullScreenAd::Close(bool watchedToEnd) {
  Later([watchedToEnd](AdUnit& unit) { static_cast<FullScreenAd&>(unit).CloseNow(watchedToEnd); });
}

void FullScreenAd::CloseNow(bool watchedToEnd) {
  if (!open_) return;
  open_ = false;
  BeforeClosed(watchedToEnd);
  OnClosed.Raise();
}

}  // namespace engine
