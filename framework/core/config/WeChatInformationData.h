#pragma once
#include <string>

#include "framework/core/config/ModuleInformationData.h"

namespace QZ::Base {

// The social-app module's record.
class WeChatInformationData : public ModuleInformationData {
 public:
  std::string weChatAppID;
  std::string weChatTemplateID;

  std::string ModuleKey() const override { return "QZWeChat"; }

  static void Reflect(engine::Fields<WeChatInformationData>& f) {
    ReflectModuleFields(f);
    f.Add("weChatAppID", &WeChatInformationData::weChatAppID)
        .Add("weChatTemplateID", &WeChatInformationData::weChatTemplateID);
  }
};

}  // namespace QZ::Base
