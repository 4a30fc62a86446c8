#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/WrapMode.h"
#include "engine/assets/Asset.h"

namespace engine {

// A clip as the game sees it: a length, a rate, a wrap mode and the events at
// its times. Poses are not modelled; nothing in the game reads one.
//
// Authored as JSON under assets/resources (its name is the file's name):
//   {"length": 1.0, "frameRate": 30, "wrapMode": "Loop",
//    "events": [{"time": 1.0, "functionName": "AnimationFinishedCallback", "argument": 2}]}
class AnimationClip : public Asset {
 public:
  static const AssetType& StaticAssetType();

  AnimationClip() = default;
  AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Default);

  float length = 0.0f;
  float frameRate = 60.0f;
  WrapMode wrapMode = WrapMode::Default;
  std::vector<AnimationEvent> events;

  void AddEvent(AnimationEvent event);
  void AddEvent(float time, std::string functionName, MessageArg argument = {});

  // Reads a clip from its JSON form; errors go to the context's log and skip the bad part.
  static std::shared_ptr<AnimationClip> FromJson(const Json& json, ReadContext& context);

  static void Reflect(Fields<AnimationClip>& f) {
    f.Add("length", &AnimationClip::length)
        .Add("frameRate", &AnimationClip::frameRate)
        .Add("wrapMode", &AnimationClip::wrapMode)
        .Add("events", &AnimationClip::events);
  }
};

}  // namespace engine
