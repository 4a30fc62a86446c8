#pragma once

#include "framework/core/config/ModuleInformationData.h"

namespace QZ::Base {

// The cross-promotion module's record.
class CrossPromotionInformationData : public ModuleInformationData {
 public:
  std::string ModuleKey() const override { return "QZCrosspromotion"; }

  static void Reflect(engine::Fields<CrossPromotionInformationData>& f) { ReflectModuleFields(f); }
};

}  // namespace QZ::Base
