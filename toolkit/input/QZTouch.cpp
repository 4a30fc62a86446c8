/*
 * Builds touch values, tells whether one has ended and renders them as text for logs.
 */
#include "toolkit/input/QZTouch.h"

#include <sstream>

namespace QZCommon {
namespace {

// Fixed notation with two decimals: (3.14159, 2) becomes "(3.14, 2.00)".
std::string Text(engine::Vector2 v) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(2);
  out << "(" << v.x << ", " << v.y << ")";
  return out.str();
}

const char* Text(bool value) { return value ? "True" : "False"; }

}  // namespace

// The two flags at the end are both bool, so swapping them compiles silently; isOverUI comes
// first.
QZTouch::QZTouch(int fingerId, engine::TouchPhase touchPhase, engine::Vector2 touchPosition,
                 engine::Vector2 deltaPosition, float deltaTime, bool isOverUI, bool isFake)
    : fingerId(fingerId),
      touchPhase(touchPhase),
      touchPosition(touchPosition),
      deltaPosition(deltaPosition),
      deltaTime(deltaTime),
      isFake(isFake),
      isOverUI(isOverUI) {}

// Only the finger id marks the absence. The phase keeps its default Began, so IsFinished() is
// false here and callers must test the id.
QZTouch QZTouch::None() {
  QZTouch none;
  none.fingerId = kNoFingerId;
  return none;
}

bool QZTouch::IsFinished() const {
  return touchPhase == engine::TouchPhase::Ended || touchPhase == engine::TouchPhase::Canceled;
}

std::string QZTouch::ToString() const {
  std::ostringstream out;
  out << "finger id : " << fingerId << "\ntouchPhase : " << TouchPhaseName(touchPhase)
      << "\ntouchPosition : " << Text(touchPosition) << "\ndeltaPosition : " << Text(deltaPosition)
      << "\ndeltaTime : " << deltaTime << "\nisFake : " << Text(isFake) << "\nisOverUI : " << Text(isOverUI);
  return out.str();
}

const char* TouchPhaseName(engine::TouchPhase phase) {
  switch (phase) {
    case engine::TouchPhase::Began: return "Began";
    case engine::TouchPhase::Moved: return "Moved";
    case engine::TouchPhase::Stationary: return "Stationary";
    case engine::TouchPhase::Ended: return "Ended";
    case engine::TouchPhase::Canceled: return "Canceled";
  }
  // Reached only by a value outside the enumerators; without a default case, compilers can warn
  // when a phase is left out above.
  return "Unknown";
}

}  // namespace QZCommon
