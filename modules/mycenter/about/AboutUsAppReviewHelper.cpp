/*
 * Picks one of two ways to the store page and reports with a bool whether it was taken: the Java
 * helper when a package name is given, otherwise the device's browser.
 */
#include "modules/mycenter/about/AboutUsAppReviewHelper.h"

#include "engine/platform/Application.h"
#include "engine/platform/JavaClass.h"
#include "modules/common/QZAddressCheck.h"
#include "modules/mycenter/QZMyCenterLogger.h"

namespace QZ::MyCenter::SubServices::About::Utils {

bool AboutUsAppReviewHelper::TryOpenAppPageInStore(const std::string& appReviewURL,
                                                   const std::string& platformAppStorePackageName) {
  if (appReviewURL.empty()) {
    QZMyCenterLogger::LogError("AboutUsAppReviewHelper", "AppReviewURL is null, please check the backend data!");
    return false;
  }
  // With a package name the helper's answer is final: a failed call or a false result returns
  // false, and the browser below is not tried.
  if (!platformAppStorePackageName.empty()) {
    const engine::JavaClass helper(AboutAppReviewHelperJavaClassName);
    engine::JavaResult<bool> opened =
        helper.CallStatic<bool>(TryOpenAppPageInStoreMethodName, appReviewURL, platformAppStorePackageName);
    return opened.Ok() && opened.value;
  }
  // The address comes from the back-end data: the browser opens only what its rule allows.
  if (!Modules::QZAddressCheck::CheckBrowser(appReviewURL, "AboutUsAppReviewHelper")) return false;
  // The true that follows means only that the address was handed over; OpenURL's outcome is not
  // looked at.
  engine::Application::OpenURL(appReviewURL);
  return true;
}

}  // namespace QZ::MyCenter::SubServices::About::Utils
