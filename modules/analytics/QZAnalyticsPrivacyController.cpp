/*
 * Takes over the opt-out list and settles, once per Initialize() call, whether analytics is
 * allowed.
 */
#include "modules/analytics/QZAnalyticsPrivacyController.h"

#include <utility>

#include "modules/analytics/QZAnalyticsStoredKeys.h"

namespace QZ::Analytics {

void QZAnalyticsPrivacyController::Initialize(std::vector<std::shared_ptr<IOptOutable>> services) {
  sdksToOptOut = std::move(services);
  // Must test the member: `services` has already been moved from.
  analyticsEnabled = !sdksToOptOut.empty() && QZAnalyticsStoredKeys::IsAnalyticsEnabled();
}

}  // namespace QZ::Analytics
