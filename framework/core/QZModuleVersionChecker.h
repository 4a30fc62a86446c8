#pragma once
#include <string>
#include <typeindex>

namespace QZ::Base {

// Reads each module's version from the first "v " line of its change log. Versions are gathered only
// when asked and kept until gathered again.
class QZModuleVersionChecker {
 public:
  static constexpr const char* ChangelogVersionIndicator = "v ";

  static void GatherModulesVersions();
  // The gathered version of the module whose record has that type; empty when not gathered.
  static std::string GetModuleVersion(std::type_index moduleInformationType);
  template <class Record>
  static std::string GetModuleVersion() {
    return GetModuleVersion(typeid(Record));
  }

  // The first line starting with "v ", with every "v " taken out; empty without such a line or file.
  static std::string GetVersionFromChangelog(const std::string& path);
};

}  // namespace QZ::Base
