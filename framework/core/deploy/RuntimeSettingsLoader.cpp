/*
 * Looks up settings in a JSON object loaded on demand; _data stays empty until Load has checked
 * that the text parsed to an object, so GetValue can search it directly.
 */
#include "framework/core/deploy/RuntimeSettingsLoader.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace QZ::Deploy {

bool RuntimeSettingsLoader::GetValue(const std::string& key, std::string& value) {
  value.clear();
  if (!_data && !Load()) return false;
  auto it = _data->find(key);
  // A number, boolean or null under the key counts as unreadable, like a missing key.
  if (it == _data->end() || !it->is_string()) return false;
  value = it->get<std::string>();
  return true;
}

bool RuntimeSettingsLoader::Load() {
  std::shared_ptr<engine::TextAsset> resource = engine::Resources::Get().LoadText(FileName);
  engine::JsonParseResult parsed;
  if (resource) parsed = engine::ParseJson(resource->Text());
  if (!parsed.ok || !parsed.value.is_object()) {
    engine::Log::Error("Failed loading runtime settings, ensure the file exists and is not corrupted");
    return false;
  }
  _data = std::move(parsed.value);
  return true;
}

}  // namespace QZ::Deploy
