/*
 * Opens a given store address for rating, or only logs it when the version check for iOS 10.3
 * holds, and separately asks in a two-button popup whether to rate.
 */
#include "framework/root/deeplinks/QZRateUs.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/root/QZBaseModuleCalls.h"
#include "framework/core/QZBaseVersionChecker.h"
#include "framework/ui/popups/QZGenericMessagePopUp.h"

namespace QZ::Base::DeepLinks {

void QZRateUs::ShowRateUsOrRequestReviewPopup(const std::string& url) {
  engine::Log::Info("RATEUS URL: " + url);
  if (QZBaseVersionChecker::IsEqualOrHigheriOSVersionThan("10.3")) {
    engine::Log::Info("RATEUS: NATIVE!" + url);
    return;
  }
  engine::Application::OpenURL(url);
  engine::Log::Info("RATEUS: NORMAL!" + url);
}

void QZRateUsRequest::ShowRateUsRequestPopup() {
  // The lock appears only after Yes, and its own answer is tested too, so a No or a failed lock
  // ends the request there.
  UI::QZGenericMessagePopUp::ShowTwoButton(ASK_RATE_US_QUESTION, YES, NO, Callback<bool>([](bool yes) {
    if (!yes) return;
    QZBaseModuleCalls::ShowParentsLock(Callback<bool>([](bool passed) {
      if (passed) QZRateUs::RequestNativeRateUsPopup();
    }), false);
  }));
}

}  // namespace QZ::Base::DeepLinks
