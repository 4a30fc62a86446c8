#pragma once
#include <string>
#include <utility>

#include "engine/core/Fields.h"

namespace QZ::Base {

// One of the maker's games in the shared app-group list: its bundle identifier and its data folder.
struct QZBaseIOSAppData {
  std::string bundleID;
  std::string dataPath;

  QZBaseIOSAppData() = default;
  QZBaseIOSAppData(std::string bundle, std::string path) : bundleID(std::move(bundle)), dataPath(std::move(path)) {}

  const std::string& BundleID() const { return bundleID; }
  const std::string& DataPath() const { return dataPath; }

  static void Reflect(engine::Fields<QZBaseIOSAppData>& f) {
    f.Add("bundleID", &QZBaseIOSAppData::bundleID).Add("dataPath", &QZBaseIOSAppData::dataPath);
  }
};

}  // namespace QZ::Base
