#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/deploy/DeploymentInfo.h"

namespace QZ::Deploy {

class IRuntimeSettingsLoader;

// The build's identity, read once per run from the deploy settings. When they are missing or broken
// the build runs on generated data instead, and says so in the log.
class BuildChecker {
 public:
  struct BuildData {
    std::string VCSVersion;
    std::string EngineVersion;
    QZ::Deploy::DeploymentInfo DeploymentInfo;
    std::string BundleVersion;
    std::string BundleIdentifier;
    std::int32_t BundleVersionCode = 0;
    bool IAPEnabled = false;
    bool AdvertisementEnabled = false;
    // The build keeps its assets in an expansion file.
    bool isOBBEnabled = false;
  };

  static const BuildData& GetData();
  static std::shared_ptr<Plans::IPlan> GetPlan();
  static std::shared_ptr<BuildEnvironment::IBuildEnvironment> GetBuildEnvironment();

  // One fill from the given settings: false with the reason when a key is missing or a value does not
  // parse. What was filled before a failure is in `data` but must not be used.
  static bool FillBuildData(IRuntimeSettingsLoader& settings, BuildData& data, std::string& error);

 private:
  static void Determine();
  static BuildData FakeBuildData();
  static void PrintData(const BuildData& data);
};

}  // namespace QZ::Deploy
