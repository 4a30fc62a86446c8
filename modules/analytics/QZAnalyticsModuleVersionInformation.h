/*
 * Ties the analytics module to the type of its configuration record and to its changelog, so code
 * that holds only the base interface can ask for both.
 */
#pragma once
#include <string>
#include <typeindex>

#include "framework/core/IModuleVersionInformation.h"
#include "framework/core/config/AnalyticsInformationData.h"

namespace QZ::Analytics {

class QZAnalyticsModuleVersionInformation : public Base::IModuleVersionInformation {
 public:
  std::type_index TargetModuleInformationType() const override { return typeid(Base::AnalyticsInformationData); }
  std::string ChangelogPath() const override { return "Assets/QZAnalytics/changelog.txt"; }
};

}  // namespace QZ::Analytics
