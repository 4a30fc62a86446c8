/*
 * Enters two account component types in the engine's type registry and, through the reflection
 * helper, pairs two framework interfaces with their account implementations under text names.
 */
#include "account/AccountTypes.h"

#include "account/core/QZAccount.h"
#include "account/core/QZAccountModuleVersionInformation.h"
#include "account/core/QZAccountProxy.h"
#include "account/core/QZBaseLanguageTextSnippetAccount.h"
#include "engine/core/TypeInfo.h"
#include "framework/core/IModuleVersionInformation.h"
#include "framework/core/IQZBaseModuleProxy.h"
#include "framework/core/QZBaseReflectionHelper.h"

namespace QZ {

void RegisterAccountTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Account::QZAccount>();
  registry.Register<Account::QZBaseLanguageTextSnippetAccount>();

  using Base::QZBaseReflectionHelper;
  // The name is plain text, so renaming the class does not change the key it is registered under.
  QZBaseReflectionHelper::Register<Base::IQZBaseModuleProxy, Account::QZAccountProxy>("QZAccountProxy");
  QZBaseReflectionHelper::Register<Base::IModuleVersionInformation, Account::QZAccountModuleVersionInformation>(
      "QZAccountModuleVersionInformation");
}

}  // namespace QZ
