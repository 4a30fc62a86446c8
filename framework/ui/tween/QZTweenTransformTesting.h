#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/ui/tween/QZTweenEaseType.h"

namespace QZ::Base::Tween {

// A scene helper that tries one tween on its object from its fields; RunTest is bound in the scene.
class QZTweenTransformTesting : public engine::Component {
  ENGINE_TYPE(QZTweenTransformTesting, engine::Component)

 public:
  enum class TestType { MOVEMENT = 0, SCALE = 1, ROTATION = 2, SHAKE = 3 };

  TestType testType = TestType::MOVEMENT;
  // Self moves the local position, World the world position.
  engine::Space testSpaceType = engine::Space::Self;
  engine::Vector3 testValue = engine::Vector3::Zero();
  float testDuration = 1.0f;
  float testMagnitudeForShake = 1.0f;
  QZTweenEaseType easeType = QZTweenEaseType::LinearNone;

  static void Reflect(engine::Fields<QZTweenTransformTesting>& fields) {
    fields.Add("testType", &QZTweenTransformTesting::testType)
        .Add("testSpaceType", &QZTweenTransformTesting::testSpaceType)
        .Add("testValue", &QZTweenTransformTesting::testValue)
        .Add("testDuration", &QZTweenTransformTesting::testDuration)
        .Add("testMagnitudeForShake", &QZTweenTransformTesting::testMagnitudeForShake)
        .Add("easeType", &QZTweenTransformTesting::easeType)
        .Method("RunTest", &QZTweenTransformTesting::RunTest);
  }

  bool IsBehaviour() const override { return false; }
  void Awake() override;

  void RunTest();

 private:
  engine::Ref<engine::Transform> transform_;
};

}  // namespace QZ::Base::Tween
