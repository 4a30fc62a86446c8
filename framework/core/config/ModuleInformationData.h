#pragma once
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace QZ::Base {

// What every module record of the runtime configuration carries: whether the module runs, its
// versions, and the arguments it adds to the data-service query.
class ModuleInformationData {
 public:
  virtual ~ModuleInformationData() = default;

  bool enabled = false;
  std::string version;
  std::string apiVersion;
  std::vector<std::string> dataFetchingArguments;

  // The module's key, as its proxy and its language table use it.
  virtual std::string ModuleKey() const = 0;

 protected:
  ModuleInformationData() = default;
  ModuleInformationData(const ModuleInformationData&) = default;
  ModuleInformationData& operator=(const ModuleInformationData&) = default;

  // The shared fields, listed first in every module record.
  template <class R>
  static void ReflectModuleFields(engine::Fields<R>& f) {
    f.Add("enabled", static_cast<bool R::*>(&R::enabled))
        .Add("version", static_cast<std::string R::*>(&R::version))
        .Add("apiVersion", static_cast<std::string R::*>(&R::apiVersion))
        .Add("dataFetchingArguments", static_cast<std::vector<std::string> R::*>(&R::dataFetchingArguments));
  }
};

}  // namespace QZ::Base
