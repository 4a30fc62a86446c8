/*
 * Reads a cutscene from JSON and keeps what it can: a text that is no JSON object gives no asset,
 * while a bad duration or event is reported and the rest is kept.
 */
#include "engine/anim/PlayableAsset.h"
#include "engine/serial/Json.h"

#include <cmath>

namespace engine {

std::shared_ptr<PlayableAsset> PlayableAsset::FromJson(const Json& json, ReadContext& context) {
  // This function is public, so it can be called without the loader's own check below.
  if (!json.is_object()) {
    context.Error("expected a cutscene object");
    return nullptr;
  }
  auto asset = std::make_shared<PlayableAsset>();
  FieldCodec<PlayableAsset>::Read(json, *asset, context);
  if (!std::isfinite(asset->duration) || asset->duration < 0) {
    ReadScope scope(context, "duration");
    context.Error("a cutscene's duration must be a finite number of seconds, 0 or more");
    // A director then reaches the end on its first step and passes the events there, all at once.
    asset->duration = 0;
  }
  std::erase_if(asset->events, [&](const AnimationEvent& e) {
    if (!e.functionName.empty() && std::isfinite(e.time)) return false;
    ReadScope scope(context, "events");
    context.Error("an event needs a finite time and a functionName; skipped");
    return true;
  });
  return asset;
}

const AssetType& PlayableAsset::StaticAssetType() {
  // Built once, on the first call; the loader reports failure through a null pointer and `error`.
  static const AssetType type{"PlayableAsset", {".json"}, [](const ResourceFile& file, std::string& error) {
                                Json json = ParseJsonOrDiscarded(file.bytes);
                                if (json.is_discarded() || !json.is_object()) {
                                  error = "a cutscene must be a JSON object";
                                  return std::shared_ptr<Asset>();
                                }
                                ReadContext context(file.filePath);
                                return std::shared_ptr<Asset>(FromJson(json, context));
                              }};
  return type;
}

}  // namespace engine
