#pragma once
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace QZ::Base {

// Which build this is: written by the build pipeline into the runtime configuration.
struct BuildInformationData {
  std::string commitID;
  // The target store platform's name, such as "Google"; sent to the data service as the release platform.
  std::string platform;
  std::string planName;
  std::string environment;
  std::string bundleIdentifier;
  std::string bundleVersion;
  std::string bundleVersionCode;
  std::string engineVersion;
  // Language names the build ships texts for; any other language falls back to English.
  std::vector<std::string> supportedLanguages;

  static void Reflect(engine::Fields<BuildInformationData>& f) {
    f.Add("commitID", &BuildInformationData::commitID)
        .Add("platform", &BuildInformationData::platform)
        .Add("planName", &BuildInformationData::planName)
        .Add("environment", &BuildInformationData::environment)
        .Add("bundleIdentifier", &BuildInformationData::bundleIdentifier)
        .Add("bundleVersion", &BuildInformationData::bundleVersion)
        .Add("bundleVersionCode", &BuildInformationData::bundleVersionCode)
        .Add("engineVersion", &BuildInformationData::engineVersion)
        .Add("supportedLanguages", &BuildInformationData::supportedLanguages);
  }
};

}  // namespace QZ::Base
