/*
 * Builds the list of quality levels and the starting index from world settings, then serves reads
 * and switches through the static QualitySettings. The constructor settles the names first,
 * because the default level and the range check both depend on their count. SetQualityLevel keeps
 * the level a valid index into the names; code that writes the service's public fields directly
 * has to keep that rule itself.
 */
#include "engine/platform/QualitySettings.h"

#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"

namespace engine {
namespace {

QualitySettingsService& Service() { return World::Current().Service<QualitySettingsService>(); }

// Trims spaces only, not tabs, and drops blank pieces: "Low, ,High" gives "Low" and "High".
std::vector<std::string> SplitNames(const std::string& text) {
  std::vector<std::string> names;
  size_t start = 0;
  // The start may equal the size after a trailing comma; substr accepts that and yields an empty
  // piece, which is dropped.
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    const size_t end = comma == std::string::npos ? text.size() : comma;
    std::string name = text.substr(start, end - start);
    const size_t first = name.find_first_not_of(' ');
    const size_t last = name.find_last_not_of(' ');
    if (first != std::string::npos) names.push_back(name.substr(first, last - first + 1));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return names;
}

}  // namespace

QualitySettingsService::QualitySettingsService() {
  const World& world = World::Current();
  names = {"iOSDefault", "AndroidLowest", "AndroidLow", "AndroidHigh"};
  if (auto text = world.Setting("quality-levels"); !text.empty()) {
    auto custom = SplitNames(text);
    if (custom.empty()) Log::Warning("The setting \"quality-levels\" names no level; using the project's four");
    else names = std::move(custom);
  }
  // At least one name exists here, since an empty custom list was refused, so the index cannot be
  // negative: four names give 3.
  level = static_cast<int>(names.size()) - 1;
  if (auto text = world.Setting("quality-level"); !text.empty()) {
    // The first level is 0, which the positive-number reader refuses.
    int index = -1;
    if (text == "0") index = 0;
    else if (int parsed = 0; ReadPositiveSetting(world, "quality-level", parsed)) index = parsed;
    // With four levels "3" is taken and "4" is warned about, while "abc" leaves the index at -1
    // and so keeps the last level.
    if (index >= static_cast<int>(names.size())) {
      Log::Warning("The setting \"quality-level\" is beyond the " + std::to_string(names.size()) + " levels: " + text);
    } else if (index >= 0) {
      level = index;
    }
  }
}

const std::vector<std::string>& QualitySettings::names() { return Service().names; }
int QualitySettings::GetQualityLevel() { return Service().level; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  QualitySettingsService& service = Service();
  if (index < 0 || index >= static_cast<int>(service.names.size())) {
    Log::Warning("Quality level " + std::to_string(index) + " does not exist; " +
                 std::to_string(service.names.size()) + " levels are defined");
    return;
  }
  service.level = index;
  // Counts requests, not changes: choosing the level already in use raises it too.
  if (applyExpensiveChanges) ++service.expensiveChanges;
}

}  // namespace engine
