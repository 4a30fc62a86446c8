/*
 * Builds animation clips from JSON and keeps their events sorted by time. The asset type's loader
 * parses the bytes and rejects anything that is not a JSON object, then FromJson reads the fields,
 * repairs a bad length and passes each usable event through AddEvent. Failures of the whole file
 * go to the loader's error text, while faults in single fields go to the ReadContext and leave a
 * usable clip.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/serial/Json.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length_, WrapMode wrapMode_)
    : length(length_), wrapMode(wrapMode_) {
  SetName(std::move(name));
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // Kept in time order; events at the same time keep the order they were added in.
  auto at = std::upper_bound(events.begin(), events.end(), event.time,
                             [](float time, const AnimationEvent& e) { return time < e.time; });
  // With events at 0.5 and 1.0, another one at 0.5 lands between them, after its equal.
  events.insert(at, std::move(event));
}

void AnimationClip::AddEvent(float time, std::string functionName, MessageArg argument) {
  AddEvent(AnimationEvent{time, std::move(functionName), std::move(argument)});
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& json, ReadContext& context) {
  if (!json.is_object()) {
    context.Error("expected an animation clip object");
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  FieldCodec<AnimationClip>::Read(json, *clip, context);
  // A name inside the JSON is optional; without one the clip's name is left as it was.
  if (auto it = json.find("name"); it != json.end() && it->is_string()) clip->SetName(it->get<std::string>());
  if (!std::isfinite(clip->length) || clip->length < 0) {
    ReadScope scope(context, "length");
    context.Error("a clip's length must be a finite number of seconds, 0 or more");
    clip->length = 0;
  }
  // The field reader leaves events in file order, so they are taken out and added again one by one
  // to get them sorted.
  std::vector<AnimationEvent> events = std::move(clip->events);
  clip->events.clear();
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i].functionName.empty() || !std::isfinite(events[i].time)) {
      ReadScope scope(context, "events");
      ReadScope item(context, i);
      context.Error("an event needs a finite time and a functionName; skipped");
      continue;
    }
    // Reported but kept. An event exactly at the length is in range, and a clip of length 0 skips
    // this test.
    if (clip->length > 0 && (events[i].time < 0 || events[i].time > clip->length)) {
      ReadScope scope(context, "events");
      ReadScope item(context, i);
      context.Error("the event '" + events[i].functionName + "' lies outside the clip's length and never fires");
    }
    clip->AddEvent(std::move(events[i]));
  }
  return clip;
}

// The type object is created once, on the first call, and shared from then on.
const AssetType& AnimationClip::StaticAssetType() {
  static const AssetType type{"AnimationClip", {".json"}, [](const ResourceFile& file, std::string& error) {
                                Json json = ParseJsonOrDiscarded(file.bytes);
                                if (json.is_discarded()) {
                                  error = "the animation clip is not valid JSON";
                                  return std::shared_ptr<Asset>();
                                }
                                if (!json.is_object()) {
                                  error = "an animation clip must be a JSON object";
                                  return std::shared_ptr<Asset>();
                                }
                                ReadContext context(file.filePath);
                                return std::shared_ptr<Asset>(FromJson(json, context));
                              }};
  return type;
}

}  // namespace engine
