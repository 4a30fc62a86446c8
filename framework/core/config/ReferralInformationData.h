#pragma once

#include "framework/core/config/ModuleInformationData.h"

namespace QZ::Base {

// The referral module's record.
class ReferralInformationData : public ModuleInformationData {
 public:
  std::string ModuleKey() const override { return "QZReferral"; }

  static void Reflect(engine::Fields<ReferralInformationData>& f) { ReflectModuleFields(f); }
};

}  // namespace QZ::Base
