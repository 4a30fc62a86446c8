#pragma once

#include "framework/core/config/ModuleInformationData.h"

namespace QZ::Base {

// The subscription module's record.
class SubscriptionInformationData : public ModuleInformationData {
 public:
  std::string ModuleKey() const override { return "QZSubscription"; }

  static void Reflect(engine::Fields<SubscriptionInformationData>& f) { ReflectModuleFields(f); }
};

}  // namespace QZ::Base
