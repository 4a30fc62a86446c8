#pragma once
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger in this frame's touch list.
struct Touch {
  int fingerId = 0;
  // Screen pixels from the bottom left.
  Vector2 position;
  // Since the finger's entry in the previous frame; zero in its first frame.
  Vector2 deltaPosition;
  // Seconds since the finger last changed (went down or moved); zero in its first frame.
  float deltaTime = 0.0f;
  // 1 for a single touch, 2 for the second of a quick double tap near the first, and so on.
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
