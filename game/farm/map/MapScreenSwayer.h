#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/foundation/animation/MapScreenPoppable.h"

namespace farm {

// Rocks a hut's moving part gently to and fro without end, from the rotation it has once up; a tap
// shake pauses the rocking.
class MapScreenSwayer : public engine::Component {
  ENGINE_TYPE(MapScreenSwayer, engine::Component)

 public:
  static void Reflect(engine::Fields<MapScreenSwayer>& f) {
    f.Add("minimumSwayTime", &MapScreenSwayer::minimumSwayTime)
        .Add("randomMaximumSwayTime", &MapScreenSwayer::randomMaximumSwayTime)
        .Add("maximumZRotationDegrees", &MapScreenSwayer::maximumZRotationDegrees)
        .Add("maximumXRotationDegrees", &MapScreenSwayer::maximumXRotationDegrees)
        .Add("mapScreenPoppable", &MapScreenSwayer::mapScreenPoppable)
        .Add("startOnPoppedUp", &MapScreenSwayer::startOnPoppedUp)
        .Add("startRotation", &MapScreenSwayer::startRotation)
        .Add("swayingRight", &MapScreenSwayer::swayingRight);
  }

  float minimumSwayTime = 2.0f;
  float randomMaximumSwayTime = 1.0f;
  float maximumZRotationDegrees = 3.0f;
  float maximumXRotationDegrees = 3.0f;
  engine::Ref<MapScreenPoppable> mapScreenPoppable;
  bool startOnPoppedUp = true;
  // Euler angles.
  engine::Vector3 startRotation;
  bool swayingRight = true;
  engine::Tween tween;

  void Awake() override;
  void OnDestroy() override;

 private:
  void StartSwaying();
  void Swing();
  void StopSwinging();
};

}  // namespace farm
