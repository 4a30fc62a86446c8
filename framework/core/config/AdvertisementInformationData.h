/*
 * Extends the common module record with a switch for test ads, off by default, and reflects it
 * after the shared fields.
 */
#pragma once

#include "framework/core/config/ModuleInformationData.h"

namespace QZ::Base {

// The advertising module's record.
class AdvertisementInformationData : public ModuleInformationData {
 public:
  bool useTestAds = false;

  std::string ModuleKey() const override { return "QZAdvertisement"; }

  static void Reflect(engine::Fields<AdvertisementInformationData>& f) {
    ReflectModuleFields(f);
    f.Add("useTestAds", &AdvertisementInformationData::useTestAds);
  }
};

}  // namespace QZ::Base
