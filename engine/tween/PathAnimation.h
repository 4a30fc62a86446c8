#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/AuthoredTween.h"

namespace engine {

// A path tween authored in scene data: the object moves from where it stands through the
// waypoints. Game code also reads the fields to build tweens of its own along the same path.
class PathAnimation : public AuthoredTween {
  ENGINE_TYPE(PathAnimation, AuthoredTween)

 public:
  std::vector<Vector3> waypoints;
  PathType pathType = PathType::Linear;
  PathMode pathMode = PathMode::Full3D;
  int pathResolution = 10;
  bool isClosedPath = false;
  bool isLocal = false;
  bool isSpeedBased = false;
  float lookAhead = 0.0f;  // > 0 turns the object along the path

  static void Reflect(Fields<PathAnimation>& f);

 protected:
  Tween CreateTween() override;
};

}  // namespace engine
