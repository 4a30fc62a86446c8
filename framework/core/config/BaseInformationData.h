#pragma once
#include <string>

#include "engine/core/Fields.h"

namespace QZ::Base {

// The framework's own switches.
struct BaseInformationData {
  std::string version;
  // No back-end data fetch at all, forced re-fetches included.
  bool killOutgoingTraffic = false;
  // The parental lock reports passed at once, without showing.
  bool killParentsLock = false;
  // Test mode starts switched on.
  bool forceTestModeOn = false;

  static void Reflect(engine::Fields<BaseInformationData>& f) {
    f.Add("version", &BaseInformationData::version)
        .Add("killOutgoingTraffic", &BaseInformationData::killOutgoingTraffic)
        .Add("killParentsLock", &BaseInformationData::killParentsLock)
        .Add("forceTestModeOn", &BaseInformationData::forceTestModeOn);
  }
};

}  // namespace QZ::Base
