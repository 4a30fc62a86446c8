/*
 * Holds the on/off switches and credentials of several analytics services as plain data, with
 * every switch off and every string empty by default. Reflect pairs each member with a text name,
 * after ReflectModuleFields has dealt with the shared fields. Switches and keys are independent
 * members; nothing here links one to the other.
 */
#pragma once
#include <string>

#include "framework/core/config/ModuleInformationData.h"

namespace QZ::Base {

// The analytics module's record.
// The keys, secrets and tokens here are handed to their SDKs only: never log or show them.
class AnalyticsInformationData : public ModuleInformationData {
 public:
  bool flurryEnabled = false;
  bool localyticsEnabled = false;
  bool localyticsPushNotificationsEnabled = false;
  bool sensorsDataEnabled = false;
  bool engineAnalyticsEnabled = false;
  bool appsFlyerEnabled = false;
  // The name lacks the final "d" of its neighbours, and Reflect registers the same spelling.
  bool mixpanelEnable = false;
  std::string keyFlurry;
  std::string keyLocalytics;
  // This service is set up by an app name and two server URLs, one for debug and one for
  // production.
  std::string sensorsDataAppName;
  std::string sensorsDataDebugServerURL;
  std::string sensorsDataProductionServerURL;
  std::string appsFlyerAppId;
  std::string appsFlyerAPIKey;
  std::string mixpanelToken;

  std::string ModuleKey() const override { return "QZAnalytics"; }

  static void Reflect(engine::Fields<AnalyticsInformationData>& f) {
    ReflectModuleFields(f);
    // Each text name repeats its member's spelling by hand, so renaming a member leaves the
    // reflected name as it was, and a new member is reflected only once it is added to this chain.
    f.Add("flurryEnabled", &AnalyticsInformationData::flurryEnabled)
        .Add("localyticsEnabled", &AnalyticsInformationData::localyticsEnabled)
        .Add("localyticsPushNotificationsEnabled", &AnalyticsInformationData::localyticsPushNotificationsEnabled)
        .Add("sensorsDataEnabled", &AnalyticsInformationData::sensorsDataEnabled)
        .Add("engineAnalyticsEnabled", &AnalyticsInformationData::engineAnalyticsEnabled)
        .Add("appsFlyerEnabled", &AnalyticsInformationData::appsFlyerEnabled)
        .Add("mixpanelEnable", &AnalyticsInformationData::mixpanelEnable)
        .Add("keyFlurry", &AnalyticsInformationData::keyFlurry)
        .Add("keyLocalytics", &AnalyticsInformationData::keyLocalytics)
        .Add("sensorsDataAppName", &AnalyticsInformationData::sensorsDataAppName)
        .Add("sensorsDataDebugServerURL", &AnalyticsInformationData::sensorsDataDebugServerURL)
        .Add("sensorsDataProductionServerURL", &AnalyticsInformationData::sensorsDataProductionServerURL)
        .Add("appsFlyerAppId", &AnalyticsInformationData::appsFlyerAppId)
        .Add("appsFlyerAPIKey", &AnalyticsInformationData::appsFlyerAPIKey)
        .Add("mixpanelToken", &AnalyticsInformationData::mixpanelToken);
  }
};

}  // namespace QZ::Base
