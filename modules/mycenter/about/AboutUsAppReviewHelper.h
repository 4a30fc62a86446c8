#pragma once
#include <string>

namespace QZ::MyCenter::SubServices::About::Utils {

// Opens the app's page in the store for a review: through the Android helper when the store's
// package is known, else in the device's browser.
class AboutUsAppReviewHelper {
 public:
  inline static const std::string AboutAppReviewHelperJavaClassName = "com.quazo.qzmycenter.AboutAppReviewHelper";
  inline static const std::string TryOpenAppPageInStoreMethodName = "TryOpenAppPageInStore";

  static bool TryOpenAppPageInStore(const std::string& appReviewURL, const std::string& platformAppStorePackageName);
};

}  // namespace QZ::MyCenter::SubServices::About::Utils
