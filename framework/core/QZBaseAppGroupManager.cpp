/*
 * Keeps a JSON list of the apps in the group in a shared folder and mirrors their bundle ids in
 * memory. Initialize runs the whole pass: it checks the platform, finds the folder, loads the
 * list, drops apps whose data folder is gone, adds this app, saves, and then fills installedApps.
 * Problems with reading or writing the file are logged, not passed on to the caller.
 */
#include "framework/core/QZBaseAppGroupManager.h"

#include "engine/platform/Application.h"
#include "engine/serial/JsonUtility.h"
#include "engine/storage/Files.h"
#include "framework/logging/QZLogger.h"

namespace QZ::Base {
namespace {

bool SharesAppGroup(engine::RuntimePlatform platform) {
  switch (platform) {
    case engine::RuntimePlatform::IPhonePlayer:
    case engine::RuntimePlatform::LinuxEditor:
    case engine::RuntimePlatform::WindowsEditor:
    case engine::RuntimePlatform::OSXEditor: return true;
    default: return false;
  }
}

void Log(const std::string& message) { QZLogger::Log(QZBaseAppGroupManager::LogTag, message); }
void LogError(const std::string& message) { QZLogger::Log(QZBaseAppGroupManager::ErrorLogTag, message); }

}  // namespace

QZBaseAppGroupManager& QZBaseAppGroupManager::Instance() {
  return engine::World::Current().Service<QZBaseAppGroupManager>();
}

std::string QZBaseAppGroupManager::GetSharedFolderPath() {
  if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) return {};
  return engine::World::Current().Setting("app-group-folder");
}

void QZBaseAppGroupManager::Initialize() {
  // Cleared before the early returns, so a repeated call neither doubles the ids nor leaves old
  // ones behind.
  installedApps.clear();
  if (!SharesAppGroup(engine::Application::platform())) return;
  const std::string folder = GetSharedFolderPath();
  if (folder.empty()) {
    LogError(std::string("The shared folder path is null: this app is not part of the app group ") + AppGroupName + ".");
    return;
  }
  const std::filesystem::path file = std::filesystem::path(folder) / JSONFileName;
  QZBaseAppGroupJSONData data = Load(file);
  // Dropping comes before adding: if this app's stored folder is gone, its entry is removed and
  // then made anew with the current path. The other way round, AddThisApp would find the old entry
  // and the drop would then leave the app unlisted.
  DropMissingApps(data);
  AddThisApp(data);
  Save(file, data);
  for (const QZBaseIOSAppData& app : data.AppDatas()) installedApps.push_back(app.BundleID());
  LogInstalledApps();
}

// A missing file, a failed read, empty text and a failed parse all end in a new, empty list.
QZBaseAppGroupJSONData QZBaseAppGroupManager::Load(const std::filesystem::path& file) {
  if (engine::Files::FileExists(file)) {
    auto text = engine::Files::ReadAllText(file);
    if (!text) {
      LogError("There was a problem loading App Groups Data: " + text.error);
    } else {
      Log("Loading App Groups Data: " + text.value);
      if (!text.value.empty()) {
        if (auto parsed = engine::JsonUtility::FromJson<QZBaseAppGroupJSONData>(text.value)) return *parsed;
      }
    }
  }
  Log("App Groups Data was null, creating new data.");
  return {};
}

void QZBaseAppGroupManager::DropMissingApps(QZBaseAppGroupJSONData& data) {
  auto& apps = data.AppDatas();
  // Runs backwards, so an erase shifts only entries already checked; with three apps i is 2, 1, 0.
  for (size_t i = apps.size(); i-- > 0;) {
    if (engine::Files::DirectoryExists(apps[i].DataPath())) continue;
    Log("Removed " + apps[i].BundleID() + " from " + JSONFileName);
    apps.erase(apps.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void QZBaseAppGroupManager::AddThisApp(QZBaseAppGroupJSONData& data) {
  const std::string identifier = engine::Application::identifier();
  for (const QZBaseIOSAppData& app : data.AppDatas()) {
    if (app.BundleID() == identifier) return;
  }
  data.AppDatas().emplace_back(identifier, engine::Application::persistentDataPath());
  Log("Added App Data for " + identifier + " into App Group Data.");
}

void QZBaseAppGroupManager::Save(const std::filesystem::path& file, const QZBaseAppGroupJSONData& data) {
  auto written = engine::Files::WriteAllText(file, engine::JsonUtility::ToJson(data));
  // A failed write is only logged: installedApps is still filled from the data in memory.
  if (!written) LogError("Failed to save App Groups Data: " + written.error);
}

void QZBaseAppGroupManager::LogInstalledApps() const {
  std::string message = "Apps in App Group:\n";
  for (size_t i = 0; i < installedApps.size(); ++i) {
    message += std::to_string(i + 1) + ". " + installedApps[i] + "\n";
  }
  Log(message);
}

}  // namespace QZ::Base
