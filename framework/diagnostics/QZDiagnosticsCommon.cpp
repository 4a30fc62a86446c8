/*
 * Derives the marker path and the log path from one platform-dependent folder, so the two files
 * sit side by side.
 */
#include "framework/diagnostics/QZDiagnosticsCommon.h"

#include <filesystem>

#include "engine/platform/Application.h"
#include "framework/core/QZBaseAppGroupManager.h"

namespace QZ::Base::Diagnostics {

std::string QZDiagnosticsCommon::GetDiagnosticsPath() {
  // On iOS an app group's folder can be reached by the other apps of the group, unlike an app's
  // own data folder.
  if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
    return QZBaseAppGroupManager::GetSharedFolderPath();
  return engine::Application::persistentDataPath();
}

std::string QZDiagnosticsCommon::GetEnableDiagnosticsFilePath() {
  return (std::filesystem::path(GetDiagnosticsPath()) / EnableDiagnosticsFileName).string();
}

std::string QZDiagnosticsCommon::GetLogFileCachePath() {
  return (std::filesystem::path(GetDiagnosticsPath()) / LogFileName).string();
}

}  // namespace QZ::Base::Diagnostics
