#pragma once
#include <memory>
#include <vector>

#include "modules/analytics/services/IOptOutable.h"

namespace QZ::Analytics {

// The privacy opt-out's controller. For now it keeps the services that can be opted out of and says
// whether analytics is allowed; the parent-centre entry and its panel come with the privacy service.
class QZAnalyticsPrivacyController {
 public:
  // Keeps the list; analytics is allowed when the list is not empty and the stored switch is 1.
  void Initialize(std::vector<std::shared_ptr<IOptOutable>> services);
  void Load() {}
  void DoOnBackendDataReceived() { backendDataReceived = true; }
  // Hides the panel when it shows; there is none yet.
  bool Hide() { return false; }
  bool IsOnScreen() const { return false; }
  bool IsAnalyticsEnabled() const { return analyticsEnabled; }

  const std::vector<std::shared_ptr<IOptOutable>>& SdksToOptOut() const { return sdksToOptOut; }
  bool BackendDataReceived() const { return backendDataReceived; }

 private:
  std::vector<std::shared_ptr<IOptOutable>> sdksToOptOut;
  bool analyticsEnabled = false;
  bool backendDataReceived = false;
};

}  // namespace QZ::Analytics
