#pragma once
#include <vector>

#include "engine/core/Fields.h"
#include "framework/core/config/AccountInformationData.h"
#include "framework/core/config/AdvertisementInformationData.h"
#include "framework/core/config/AnalyticsInformationData.h"
#include "framework/core/config/BaseInformationData.h"
#include "framework/core/config/BuildInformationData.h"
#include "framework/core/config/CrossPromotion3InformationData.h"
#include "framework/core/config/CrossPromotionInformationData.h"
#include "framework/core/config/DeviceInformationData.h"
#include "framework/core/config/GameInformationData.h"
#include "framework/core/config/GameSettingsInformationData.h"
#include "framework/core/config/IAPInformationData.h"
#include "framework/core/config/MyCenterInformationData.h"
#include "framework/core/config/ReferralInformationData.h"
#include "framework/core/config/SubscriptionInformationData.h"
#include "framework/core/config/UpdaterInformationData.h"
#include "framework/core/config/WeChatInformationData.h"

namespace QZ::Base {

// The runtime configuration: every record is always there, at its defaults until something fills it.
// The field names are the keys of the "QZBaseRuntimeData" resource; the device and game records are
// filled at run time and are not read from it.
struct QZBaseRuntimeCoreData {
  BuildInformationData buildInformationData;
  BaseInformationData baseInformationData;
  DeviceInformationData deviceInformationData;
  GameInformationData gameInformationData;
  AdvertisementInformationData advertisementInformationData;
  CrossPromotionInformationData crossPromotionInformationData;
  CrossPromotion3InformationData crossPromotion3InformationData;
  IAPInformationData iapInformationData;
  SubscriptionInformationData subscriptionInformationData;
  AccountInformationData accountInformationData;
  UpdaterInformationData updaterInformationData;
  WeChatInformationData weChatInformationData;
  GameSettingsInformationData gameSettingsInformationData;
  MyCenterInformationData myCenterInformationData;
  AnalyticsInformationData analyticsInformationData;
  ReferralInformationData referralInformationData;

  // The twelve module records, always in this order; the registry takes the enabled module keys from it.
  std::vector<ModuleInformationData*> GetModuleInformationData();
  std::vector<const ModuleInformationData*> GetModuleInformationData() const;

  static void Reflect(engine::Fields<QZBaseRuntimeCoreData>& f);
};

}  // namespace QZ::Base
