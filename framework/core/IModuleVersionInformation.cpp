/*
 * Builds the list of version descriptors, a fresh vector at each call.
 */
#include "framework/core/IModuleVersionInformation.h"

#include "framework/core/QZBaseModuleVersionInformation.h"

namespace QZ::Base {

std::vector<QZBaseImplementer<IModuleVersionInformation>> IModuleVersionInformation::DeclaredImplementers() {
  // The modules' descriptors are registered by their libraries under these names.
  using Entry = QZBaseImplementer<IModuleVersionInformation>;
  // Of takes the class itself, so its header is included above; Declared passes a name alone,
  // which keeps this code free of includes from those modules.
  return {Entry::Declared("QZUpdaterModuleVersionInformation"),
          Entry::Declared("QZMyCenterModuleVersion"),
          Entry::Declared("QZGameSettingsModuleVersionInformation"),
          Entry::Of<QZBaseModuleVersionInformation>("QZBaseModuleVersionInformation"),
          Entry::Declared("QZAnalyticsModuleVersionInformation"),
          Entry::Declared("QZAccountModuleVersionInformation")};
}

}  // namespace QZ::Base
