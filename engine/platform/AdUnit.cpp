/*
 * Queues an ad's load and click reports with AdsService, so handlers run in a later frame rather
 * than inside the call.
 */
#include "engine/platform/AdUnit.h"

#include "engine/platform/AdsService.h"

namespace engine {

void AdUnit::Destroy() {
  destroyed_ = true;
  loaded_ = false;
  loading_ = false;
  open_ = false;
}

void AdUnit::StartLoad(const AdRequest&) {
  if (destroyed_) return;
  loading_ = true;
  loaded_ = false;
  // A second load raises the serial, so the first one's queued report finds a mismatch and is
  // dropped.
  const int serial = ++loadSerial_;
  // Taken when asked, so scripted failures follow request order.
  std::optional<std::string> failure = World::Current().Service<AdsService>().TakeLoadFailure();
  Later([serial, failure](AdUnit& ad) {
    if (ad.loadSerial_ != serial) return;
    ad.loading_ = false;
    if (failure) {
      ad.OnFailedToLoad.Raise(*failure);
      return;
    }
    ad.loaded_ = true;
    ad.OnLoaded.Raise();
  });
}

void AdUnit::Later(std::function<void(AdUnit&)> action) {
  World::Current().Service<AdsService>().Later(weak_from_this(), std::move(action));
}

void AdUnit::Click() {
  Later([](AdUnit& ad) {
    if (!ad.open_) ad.OnOpened.Raise();
    ad.OnLeftApplication.Raise();
  });
}

}  // namespace engine
