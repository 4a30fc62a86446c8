/*
 * Wraps the app list in a struct so that it can be reflected to and from JSON.
 */
#pragma once
#include <vector>

#include "engine/core/Fields.h"
#include "framework/core/QZBaseIOSAppData.h"

namespace QZ::Base {

// The content of the shared "QZGamesGroupData.json".
struct QZBaseAppGroupJSONData {
  std::vector<QZBaseIOSAppData> appDatas;

  std::vector<QZBaseIOSAppData>& AppDatas() { return appDatas; }
  const std::vector<QZBaseIOSAppData>& AppDatas() const { return appDatas; }

  // Renaming this key would leave lists already saved under the old one unread.
  static void Reflect(engine::Fields<QZBaseAppGroupJSONData>& f) { f.Add("appDatas", &QZBaseAppGroupJSONData::appDatas); }
};

}  // namespace QZ::Base
