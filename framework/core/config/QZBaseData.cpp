#include "framework/core/config/QZBaseData.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/ReadContext.h"
#include "engine/platform/Application.h"
#include "engine/serial/Json.h"
#include "framework/logging/QZLogger.h"

namespace QZ::Base {
namespace {

const std::string kResource = QZBaseData::BaseRuntimeDataResource;

// Overlays the resource's records on the defaults. A broken text changes nothing. The messages name
// where the fault is but never quote the text: it holds payment keys and tokens.
void ReadInto(const std::string& text, QZBaseRuntimeCoreData& target) {
  engine::JsonParseResult parsed = engine::ParseJson(text);
  if (!parsed.ok) {
    engine::Log::Error(kResource + " is not valid JSON (line " + std::to_string(parsed.line) + ", column " +
                       std::to_string(parsed.column) + "); every setting keeps its default.");
    return;
  }
  if (!parsed.value.is_object()) {
    engine::Log::Error(kResource + " is not a JSON object; every setting keeps its default.");
    return;
  }
  engine::ReadContext context(kResource);
  context.SetQuiet(true);
  engine::FieldCodec<QZBaseRuntimeCoreData>::Read(parsed.value, target, context);
  for (const std::string& error : context.Errors()) {
    engine::Log::Warning(error + "; that setting keeps its default.");
  }
}

}  // namespace

std::shared_ptr<QZBaseRuntimeCoreData> QZBaseData::GetRuntimeCoreData() {
  QZLogger::Log(baseDataLogTag, "Reading runtime core data.");
  coreData = std::make_shared<QZBaseRuntimeCoreData>();
  jsonData.clear();
  if (auto resource = engine::Resources::Get().LoadText(kResource)) {
    jsonData = resource->Text();
    ReadInto(jsonData, *coreData);
  }
  ReadDeviceInformationData();
  return coreData;
}

void QZBaseData::ReadDeviceInformationData() {
  QZLogger::Log(baseDataLogTag, "Reading device information data.");
  // The answer may come after this reader is gone; it then fills the configuration if anyone still holds it.
  std::weak_ptr<QZBaseRuntimeCoreData> target = coreData;
  const bool asked = engine::Application::RequestAdvertisingIdentifierAsync(
      [target](const std::string& identifier, bool trackingEnabled, const std::string&) {
        OnRequestAdvertisingIdentifierComplete(target, identifier, trackingEnabled);
      });
  if (!asked) OnRequestAdvertisingIdentifierComplete(target, std::string(), false);
}

void QZBaseData::OnRequestAdvertisingIdentifierComplete(const std::weak_ptr<QZBaseRuntimeCoreData>& target,
                                                        const std::string& identifier, bool trackingEnabled) {
  std::shared_ptr<QZBaseRuntimeCoreData> data = target.lock();
  if (!data) return;
  data->deviceInformationData.advertisingIdentifier = identifier;
  data->deviceInformationData.advertisingIdentifierEnabled = trackingEnabled;
}

}  // namespace QZ::Base
