#pragma once
#include "engine/core/Component.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace QZCommon {

// Development aid for the editor: right Alt presses one fake finger (-2) and the arrow keys move
// it. One per run; it survives scene loads, and any other copy, or one outside the editor,
// removes itself.
class QZKeyboardTouchSimulator : public engine::Component {
  ENGINE_TYPE(QZKeyboardTouchSimulator, engine::Component)

 public:
  static constexpr int kFingerId = -2;

  float speed = 200.0f;     // pixels per second
  float radius = 0.004f;    // world units, of the editor's marker
  engine::Vector2 currentPosition;
  engine::Vector2 previousPosition;

  static void Reflect(engine::Fields<QZKeyboardTouchSimulator>& fields) {
    fields.Add("speed", &QZKeyboardTouchSimulator::speed).Add("radius", &QZKeyboardTouchSimulator::radius);
  }

  // The live simulator, or null.
  static QZKeyboardTouchSimulator* Instance();
  static bool RunningInEditor();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void QueueTouch(engine::TouchPhase phase, engine::Vector2 delta) const;
  void MoveByArrows();
};

}  // namespace QZCommon
