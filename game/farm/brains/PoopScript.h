/*
 * Declares the heap's authored parts and the private steps from landing to removal, with the tap
 * token and a flag as their state.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "game/foundation/effects/EffectController.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

// A dung heap: falls from the cow, and once it lies a tap cleans it away with a splash.
class PoopScript : public engine::Component {
  ENGINE_TYPE(PoopScript, engine::Component)

 public:
  // Seconds the fall along the path takes.
  static constexpr float kFallTime = 1.0f;

  static void Reflect(engine::Fields<PoopScript>& f) {
    f.Add("_poopColor", &PoopScript::_poopColor)
        .Add("graphicsObj", &PoopScript::graphicsObj)
        .Add("poopSplashEffect", &PoopScript::poopSplashEffect)
        .Add("raycastReceiver", &PoopScript::raycastReceiver);
  }

  // Copied into the splash's particle systems in Start, so a change after that does not reach
  // them.
  engine::Color _poopColor{0.612f, 0.38f, 0.255f, 1.0f};
  engine::Ref<engine::SceneObject> graphicsObj;
  engine::Ref<EffectController> poopSplashEffect;
  engine::Ref<QZCommon::QZRaycastReceiver> raycastReceiver;

  // Rests on the token that Landed stores, so it stays false for a heap without a raycastReceiver.
  bool HasLanded() const { return static_cast<bool>(tapToken_); }

  void Start() override;

 private:
  void Landed();
  void OnTapped(QZCommon::QZRaycastHit hit);
  void Cleaned();

  engine::EventToken tapToken_;
  // Set by the first accepted tap and not cleared again, since the cleaning ends with the object
  // destroyed.
  bool cleaning_ = false;
};

}  // namespace farm
