#pragma once
#include "engine/platform/AdUnit.h"

namespace engine {

// An ad that covers the screen when shown (interstitials, rewarded videos). A loaded ad can
// be shown once: it opens in the next frame and closes in the frame after, or, while the
// SDK holds ads open for a test, when the person closes it.
class FullScreenAd : public AdUnit {
 public:
  using AdUnit::AdUnit;

  // Nothing (logged) unless loaded.
  void Show();
  bool IsOpen() const { return open_; }
  // The person closes the open ad, after watching it to the end or not.
  void Close(bool watchedToEnd = true);

 protected:
  virtual const char* Kind() const = 0;
  virtual void AfterOpened() {}
  virtual void BeforeClosed(bool /*watchedToEnd*/) {}

 private:
  void CloseNow(bool watchedToEnd);
};

}  // namespace engine
