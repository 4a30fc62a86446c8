/*
 * Adds one switch, off by default, to the fields shared by module records and lists it for
 * reflection after them.
 */
#pragma once

#include "framework/core/config/ModuleInformationData.h"

namespace QZ::Base {

// The account module's record.
class AccountInformationData : public ModuleInformationData {
 public:
  bool nonSkippableFlowEnabled = false;

  std::string ModuleKey() const override { return "QZAccount"; }

  static void Reflect(engine::Fields<AccountInformationData>& f) {
    ReflectModuleFields(f);
    f.Add("nonSkippableFlowEnabled", &AccountInformationData::nonSkippableFlowEnabled);
  }
};

}  // namespace QZ::Base
