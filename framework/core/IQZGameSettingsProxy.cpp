/*
 * Names QZGameSettingsProxy as the single implementer, passed as a class, which is why its header
 * is included.
 */
#include "framework/core/IQZGameSettingsProxy.h"

#include "framework/core/QZGameSettingsProxy.h"

namespace QZ::Base::GameSettings {

std::vector<QZBaseImplementer<IQZGameSettingsProxy>> IQZGameSettingsProxy::DeclaredImplementers() {
  return {QZBaseImplementer<IQZGameSettingsProxy>::Of<QZGameSettingsProxy>("QZGameSettingsProxy")};
}

}  // namespace QZ::Base::GameSettings
