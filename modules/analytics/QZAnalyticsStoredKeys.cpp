/*
 * Reads the stored analytics switch and wipes the module's stored keys, after which the switch
 * reads as on again.
 */
#include "modules/analytics/QZAnalyticsStoredKeys.h"

#include "engine/platform/StoredSettings.h"
#include "modules/analytics/QZAnalyticsLogger.h"

namespace QZ::Analytics {

// A missing key reads as 1; a stored value other than 1, such as 0 or 2, counts as off.
bool QZAnalyticsStoredKeys::IsAnalyticsEnabled() { return engine::StoredSettings::GetInt(AnalyticsEnabledKey, 1) == 1; }

void QZAnalyticsStoredKeys::DeleteAllAnalyticsPrefs() {
  for (const char* key :
       {AnalyticsEnabledKey, AppsFlyerOptOutKey, MixpanelOptOutKey, FlurryOptOutKey, EngineAnalyticsOptOutKey}) {
    engine::StoredSettings::DeleteKey(key);
  }
  QZAnalyticsLogger::Log("QZAnalyticsStoredKeys", "Deleted all player prefs for QZAnalytics.");
}

}  // namespace QZ::Analytics
