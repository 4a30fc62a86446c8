#pragma once
#include <memory>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/assets/Asset.h"

namespace engine {

// A cutscene as the game sees it: how long it runs, and the calls it makes
// along the way (sent as messages to the components of the director's object).
//
// Authored as JSON under assets/resources:
//   {"duration": 3.0, "events": [{"time": 1.5, "functionName": "OnDoorOpen"}]}
class PlayableAsset : public Asset {
 public:
  static const AssetType& StaticAssetType();

  PlayableAsset() = default;
  explicit PlayableAsset(double duration_) : duration(duration_) {}

  double duration = 0;
  std::vector<AnimationEvent> events;

  static std::shared_ptr<PlayableAsset> FromJson(const Json& json, ReadContext& context);

  static void Reflect(Fields<PlayableAsset>& f) {
    f.Add("duration", &PlayableAsset::duration).Add("events", &PlayableAsset::events);
  }
};

}  // namespace engine
