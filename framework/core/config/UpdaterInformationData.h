#pragma once

#include "framework/core/config/ModuleInformationData.h"

namespace QZ::Base {

// The update-alert module's record.
class UpdaterInformationData : public ModuleInformationData {
 public:
  std::string ModuleKey() const override { return "QZUpdater"; }

  static void Reflect(engine::Fields<UpdaterInformationData>& f) { ReflectModuleFields(f); }
};

}  // namespace QZ::Base
