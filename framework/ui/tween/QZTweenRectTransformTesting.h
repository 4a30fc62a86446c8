#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/tween/QZTweenEaseType.h"
#include "framework/ui/tween/QZTweenMotionType.h"

namespace QZ::Base::Tween {

// A scene helper that tries one tween on its UI rectangle from its fields; RunTest, StopCurrent and
// StopAll are bound in the scene.
class QZTweenRectTransformTesting : public engine::Component {
  ENGINE_TYPE(QZTweenRectTransformTesting, engine::Component)

 public:
  QZTweenMotionType testType = QZTweenMotionType::MOVE;
  // Self moves the anchored position, World the world position.
  engine::Space testSpaceType = engine::Space::Self;
  engine::Vector3 testValue = engine::Vector3::Zero();
  float testDuration = 1.0f;
  float testMagnitudeForShake = 10.0f;
  QZTweenEaseType easeType = QZTweenEaseType::LinearNone;

  static void Reflect(engine::Fields<QZTweenRectTransformTesting>& fields) {
    fields.Add("testType", &QZTweenRectTransformTesting::testType)
        .Add("testSpaceType", &QZTweenRectTransformTesting::testSpaceType)
        .Add("testValue", &QZTweenRectTransformTesting::testValue)
        .Add("testDuration", &QZTweenRectTransformTesting::testDuration)
        .Add("testMagnitudeForShake", &QZTweenRectTransformTesting::testMagnitudeForShake)
        .Add("easeType", &QZTweenRectTransformTesting::easeType)
        .Method("RunTest", &QZTweenRectTransformTesting::RunTest)
        .Method("StopCurrent", &QZTweenRectTransformTesting::StopCurrent)
        .Method("StopAll", &QZTweenRectTransformTesting::StopAll);
  }

  bool IsBehaviour() const override { return false; }
  void Awake() override;

  void RunTest();
  void StopCurrent();
  void StopAll();

 private:
  engine::Ref<engine::RectTransform> rectTransform_;
};

}  // namespace QZ::Base::Tween
