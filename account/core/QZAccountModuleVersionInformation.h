/*
 * Tells the framework which data type carries the account module's version information and where
 * its changelog lies, both through the common IModuleVersionInformation interface.
 */
#pragma once
#include <string>
#include <typeindex>

#include "framework/core/IModuleVersionInformation.h"
#include "framework/core/config/AccountInformationData.h"

namespace QZ::Account {

class QZAccountModuleVersionInformation : public QZ::Base::IModuleVersionInformation {
 public:
  std::type_index TargetModuleInformationType() const override { return typeid(QZ::Base::AccountInformationData); }
  std::string ChangelogPath() const override { return "Assets/QZAccount/ChangeLog.txt"; }
};

}  // namespace QZ::Account
