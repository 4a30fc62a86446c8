#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/loop/World.h"
#include "framework/core/IQZBaseInitializable.h"
#include "framework/core/QZBaseAppGroupJSONData.h"

namespace QZ::Base {

// On iOS the maker's games share a list of the ones installed on the device, in the app group's
// shared folder. Elsewhere the list stays empty and no file is touched.
class QZBaseAppGroupManager : public engine::WorldService, public IQZBaseInitializable {
 public:
  static constexpr const char* AppGroupName = "group.com.quazo.games";
  static constexpr const char* JSONFileName = "QZGamesGroupData.json";
  inline static const std::string LogTag = "<color=orange>QZBaseAppGroupManager</color>";
  inline static const std::string ErrorLogTag = "<color=red>QZBaseAppGroupManager</color>";

  // The manager of this run, created on first access.
  static QZBaseAppGroupManager& Instance();

  // Drops the games whose data folder is gone, adds this one and writes the list back.
  void Initialize() override;
  std::vector<std::string> GetInstalledAppsList() const { return installedApps; }

  // The app group's shared folder: on iOS the host setting "app-group-folder", empty everywhere else.
  static std::string GetSharedFolderPath();

 private:
  static QZBaseAppGroupJSONData Load(const std::filesystem::path& file);
  static void DropMissingApps(QZBaseAppGroupJSONData& data);
  static void AddThisApp(QZBaseAppGroupJSONData& data);
  static void Save(const std::filesystem::path& file, const QZBaseAppGroupJSONData& data);
  void LogInstalledApps() const;

  std::vector<std::string> installedApps;
};

}  // namespace QZ::Base
