#pragma once
#include <string>

#include "framework/core/config/ModuleInformationData.h"

namespace QZ::Base {

// The in-app purchase module's record.
// The keys, secrets and tokens here are handed to their SDKs only: never log or show them.
class IAPInformationData : public ModuleInformationData {
 public:
  std::string huaweiAppID;
  std::string huaweiCPID;
  std::string huaweiPublicPaymentKey;
  std::string huaweiPrivatePaymentKey;
  std::string oppoAppKey;
  std::string oppoAppSecret;

  std::string ModuleKey() const override { return "QZIAP"; }

  static void Reflect(engine::Fields<IAPInformationData>& f) {
    ReflectModuleFields(f);
    f.Add("huaweiAppID", &IAPInformationData::huaweiAppID)
        .Add("huaweiCPID", &IAPInformationData::huaweiCPID)
        .Add("huaweiPublicPaymentKey", &IAPInformationData::huaweiPublicPaymentKey)
        .Add("huaweiPrivatePaymentKey", &IAPInformationData::huaweiPrivatePaymentKey)
        .Add("oppoAppKey", &IAPInformationData::oppoAppKey)
        .Add("oppoAppSecret", &IAPInformationData::oppoAppSecret);
  }
};

}  // namespace QZ::Base
