/*
 * Swings the transform between two tilts around startRotation, each finished tween starting the
 * next through Swing. Feedback from the poppable kills the running tween, and the end of the
 * feedback calls Swing again.
 */
#include "game/farm/map/MapScreenSwayer.h"

#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"

namespace farm {

void MapScreenSwayer::Awake() {
  if (mapScreenPoppable) {
    Listen(mapScreenPoppable->OnFeedback, [this] { StopSwinging(); });
    Listen(mapScreenPoppable->OnFinishedFeedback, [this] { Swing(); });
  }
  if (startOnPoppedUp && mapScreenPoppable) {
    Listen(mapScreenPoppable->OnPoppedUpFinished, [this] { StartSwaying(); });
    return;
  }
  StartSwaying();
}

void MapScreenSwayer::OnDestroy() { tween.Kill(); }

void MapScreenSwayer::StartSwaying() {
  startRotation = GetTransform()->LocalEulerAngles();
  Swing();
}

void MapScreenSwayer::StopSwinging() {
  tween.Kill();
  tween = {};
}

void MapScreenSwayer::Swing() {
  // At most one tween runs, even when Swing is called in mid-swing.
  tween.Kill();
  const float duration = minimumSwayTime + engine::World::Current().GetRandom().Range(0.0f, randomMaximumSwayTime);
  const float sign = swayingRight ? -1.0f : 1.0f;
  // Measured from startRotation, not from the current angles, so interrupted swings do not add up
  // to a drift. With the defaults the first target is (-3, 0, -3) from the start and the next is
  // (+3, 0, +3).
  const engine::Vector3 target =
      startRotation + engine::Vector3(sign * maximumXRotationDegrees, 0.0f, sign * maximumZRotationDegrees);
  swayingRight = !swayingRight;
  engine::Ref<MapScreenSwayer> self(this);
  tween = engine::Tweens::LocalRotate(GetTransform(), target, duration)
              .SetEase(engine::Ease::InOutSine)
              .OnComplete([self] {
                if (self) self->Swing();
              });
}

}  // namespace farm
