#pragma once

#include "framework/core/config/ModuleInformationData.h"

namespace QZ::Base {

// The third cross-promotion module's record.
class CrossPromotion3InformationData : public ModuleInformationData {
 public:
  std::string ModuleKey() const override { return "QZCrosspromotion3"; }

  static void Reflect(engine::Fields<CrossPromotion3InformationData>& f) { ReflectModuleFields(f); }
};

}  // namespace QZ::Base
