/*
 * Builds a table from module record type to version by reading each module's change log, then
 * answers look-ups from that table. GatherModulesVersions must run before GetModuleVersion, which
 * otherwise returns an empty string and does not start a gathering itself. The table lives in the
 * current world's service.
 */
#include "framework/core/QZModuleVersionChecker.h"

#include <map>
#include <optional>

#include "engine/loop/World.h"
#include "engine/serial/StringUtil.h"
#include "engine/storage/Files.h"
#include "framework/core/IModuleVersionInformation.h"
#include "framework/core/QZBaseReflectionHelper.h"

namespace QZ::Base {
namespace {

struct Gathered : engine::WorldService {
  std::optional<std::map<std::type_index, std::string>> modulesVersionDictionary;
};

}  // namespace

void QZModuleVersionChecker::GatherModulesVersions() {
  std::map<std::type_index, std::string> versions;
  for (const auto& descriptor : QZBaseReflectionHelper::CreateInstance<IModuleVersionInformation>()) {
    // When two descriptors name the same type, emplace keeps the first. A log without a version
    // still gets an entry, holding an empty string.
    versions.emplace(descriptor->TargetModuleInformationType(), GetVersionFromChangelog(descriptor->ChangelogPath()));
  }
  engine::World::Current().Service<Gathered>().modulesVersionDictionary = std::move(versions);
}

std::string QZModuleVersionChecker::GetModuleVersion(std::type_index moduleInformationType) {
  const auto& versions = engine::World::Current().Service<Gathered>().modulesVersionDictionary;
  if (!versions) return {};
  auto it = versions->find(moduleInformationType);
  return it == versions->end() ? std::string() : it->second;
}

std::string QZModuleVersionChecker::GetVersionFromChangelog(const std::string& path) {
  if (!engine::Files::FileExists(path)) return {};
  auto lines = engine::Files::ReadAllLines(path);
  if (!lines) return {};
  for (const std::string& line : lines.value) {
    // The match is at the very start of the line: "v 1.2.3" gives "1.2.3", while "## v 1.2.3" is
    // passed over.
    if (engine::StringUtil::StartsWith(line, ChangelogVersionIndicator)) {
      return engine::StringUtil::Replace(line, ChangelogVersionIndicator, "");
    }
  }
  return {};
}

}  // namespace QZ::Base
