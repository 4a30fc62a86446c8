#pragma once
#include <limits>
#include <string>

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace QZCommon {

// One pointer of the frame's touch list: a finger, the mouse or a tool's fake touch. Always
// copied; never kept across frames.
struct QZTouch {
  // Marks "no touch": what GetTouch returns for an absent finger, and what idle drags hold.
  static constexpr int kNoFingerId = std::numeric_limits<int>::min();

  int fingerId = 0;
  engine::TouchPhase touchPhase = engine::TouchPhase::Began;
  engine::Vector2 touchPosition;
  engine::Vector2 deltaPosition;
  float deltaTime = 0.0f;
  bool isFake = false;
  bool isOverUI = false;

  QZTouch() = default;
  // isOverUI comes before isFake here, the other way round from the fields.
  QZTouch(int fingerId, engine::TouchPhase touchPhase, engine::Vector2 touchPosition, engine::Vector2 deltaPosition,
          float deltaTime, bool isOverUI, bool isFake);

  static QZTouch None();
  bool IsFinished() const;
  std::string ToString() const;
};

const char* TouchPhaseName(engine::TouchPhase phase);

}  // namespace QZCommon
