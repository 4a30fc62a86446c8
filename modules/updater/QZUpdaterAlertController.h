#pragma once
#include <memory>
#include <string>

#include "modules/updater/IQZUpdaterAlerter.h"
#include "modules/updater/QZUpdaterData.h"

namespace QZ::Updater {

// Hands an alert to the native dialog and acts on the button that closed it: Okay opens the store
// page behind the parental lock, and a required update quits after either button.
class QZUpdaterAlertController {
 public:
  enum class AlertButton { Okay = 0, Cancel = 1 };

  std::shared_ptr<IQZUpdaterAlerter> nativeAlerter;

  void Initialize();
  void ShowAlert(const QZUpdaterData::AlertData& alert);
  void ShowAlertInEditor(const QZUpdaterData::AlertData&) {}
  void OnAlertClosed(const std::string& value, const QZUpdaterData::AlertData& alert);
  void TryOpenAppStoreUrl(const std::string& address, bool quitRequired);
  void TryQuitGame(bool quitRequired);
  void LogButtonTapEvent(AlertButton) {}
};

}  // namespace QZ::Updater
