/*
 * Turns an alert into a native dialog with one or two buttons.
 */
#include "engine/platform/NativeAlertService.h"
#include "modules/updater/IQZUpdaterAlerter.h"

namespace QZ::Updater {

void QZUpdaterNativeAlerter::ShowAlert(const QZUpdaterData::AlertData& alert) {
  // Okay goes in first and Cancel second, matching the values 0 and 1 of AlertButton.
  std::vector<std::string> buttons{alert.buttonOkay};
  if (alert.hasTwoButtons) buttons.push_back(alert.buttonCancel);
  engine::NativeAlert::Show(alert.title, alert.message, std::move(buttons), objectName_, "OnAlertClosed");
}

}  // namespace QZ::Updater
