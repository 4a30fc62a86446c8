#pragma once
#include <memory>
#include <string>

#include "framework/core/config/QZBaseRuntimeCoreData.h"

namespace QZ::Base {

// Reads the runtime configuration from the text resource "QZBaseRuntimeData". Every reader makes its
// own configuration; the root keeps the one it read for the whole run.
class QZBaseData {
 public:
  static constexpr const char* BaseRuntimeDataResource = "QZBaseRuntimeData";
  inline static const std::string baseDataLogTag = "<color=orange>QZBaseData</color>";

  // A new configuration from the resource: defaults for whatever the resource does not give (all of
  // them when it is absent or broken). Also asks the platform for the advertising identifier, whose
  // answer fills the device record, possibly frames later.
  std::shared_ptr<QZBaseRuntimeCoreData> GetRuntimeCoreData();

  // The resource text last read; empty when the resource is absent. It holds the configuration's
  // secrets: never log or show it.
  const std::string& JsonData() const { return jsonData; }
  const std::shared_ptr<QZBaseRuntimeCoreData>& CoreData() const { return coreData; }

 private:
  void ReadDeviceInformationData();
  static void OnRequestAdvertisingIdentifierComplete(const std::weak_ptr<QZBaseRuntimeCoreData>& target,
                                                     const std::string& identifier, bool trackingEnabled);

  std::string jsonData;
  std::shared_ptr<QZBaseRuntimeCoreData> coreData;
};

}  // namespace QZ::Base
