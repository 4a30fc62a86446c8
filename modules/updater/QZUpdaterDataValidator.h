#pragma once
#include "modules/updater/QZUpdaterData.h"

namespace QZ::Updater {

// Says whether an alert can be shown. Blank texts only warn; a store address that is blank or that
// the system may not open makes the alert invalid.
class QZUpdaterDataValidator {
 public:
  static bool ValidateCoreData(const QZUpdaterData& data);
  static bool ValidateGameCustomisableData(const QZUpdaterData& data);
  static bool ValidateAlertData(const QZUpdaterData::AlertData& alert);
  static bool ValidateAlertContent(const QZUpdaterData::AlertData& alert);
};

}  // namespace QZ::Updater
