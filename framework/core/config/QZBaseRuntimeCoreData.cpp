#include "framework/core/config/QZBaseRuntimeCoreData.h"

namespace QZ::Base {

namespace {

// One list for both constness, so the order is written once.
template <class Record, class Self>
std::vector<Record*> ModuleRecords(Self& c) {
  return {&c.advertisementInformationData, &c.crossPromotionInformationData, &c.crossPromotion3InformationData,
          &c.iapInformationData,           &c.accountInformationData,        &c.subscriptionInformationData,
          &c.updaterInformationData,       &c.weChatInformationData,         &c.analyticsInformationData,
          &c.gameSettingsInformationData,  &c.myCenterInformationData,       &c.referralInformationData};
}

}  // namespace

std::vector<ModuleInformationData*> QZBaseRuntimeCoreData::GetModuleInformationData() {
  return ModuleRecords<ModuleInformationData>(*this);
}

std::vector<const ModuleInformationData*> QZBaseRuntimeCoreData::GetModuleInformationData() const {
  return ModuleRecords<const ModuleInformationData>(*this);
}

void QZBaseRuntimeCoreData::Reflect(engine::Fields<QZBaseRuntimeCoreData>& f) {
  // The device and game records are left out on purpose: the resource cannot preset them.
  f.Add("buildInformationData", &QZBaseRuntimeCoreData::buildInformationData)
      .Add("baseInformationData", &QZBaseRuntimeCoreData::baseInformationData)
      .Add("advertisementInformationData", &QZBaseRuntimeCoreData::advertisementInformationData)
      .Add("crossPromotionInformationData", &QZBaseRuntimeCoreData::crossPromotionInformationData)
      .Add("crossPromotion3InformationData", &QZBaseRuntimeCoreData::crossPromotion3InformationData)
      .Add("iapInformationData", &QZBaseRuntimeCoreData::iapInformationData)
      .Add("subscriptionInformationData", &QZBaseRuntimeCoreData::subscriptionInformationData)
      .Add("accountInformationData", &QZBaseRuntimeCoreData::accountInformationData)
      .Add("updaterInformationData", &QZBaseRuntimeCoreData::updaterInformationData)
      .Add("weChatInformationData", &QZBaseRuntimeCoreData::weChatInformationData)
      .Add("gameSettingsInformationData", &QZBaseRuntimeCoreData::gameSettingsInformationData)
      .Add("myCenterInformationData", &QZBaseRuntimeCoreData::myCenterInformationData)
      .Add("analyticsInformationData", &QZBaseRuntimeCoreData::analyticsInformationData)
      .Add("referralInformationData", &QZBaseRuntimeCoreData::referralInformationData);
}

}  // namespace QZ::Base
