#pragma once
#include <string>

#include "framework/core/config/ModuleInformationData.h"

namespace QZ::Base {

// The parent centre's record.
class MyCenterInformationData : public ModuleInformationData {
 public:
  std::string appIconPath;

  std::string ModuleKey() const override { return "QZMyCenter"; }

  static void Reflect(engine::Fields<MyCenterInformationData>& f) {
    ReflectModuleFields(f);
    f.Add("appIconPath", &MyCenterInformationData::appIconPath);
  }
};

}  // namespace QZ::Base
