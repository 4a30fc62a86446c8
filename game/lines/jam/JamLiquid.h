#pragma once
#include "engine/anim/VectorRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

namespace farm {

// A liquid that rises with a machine's progress, tinted like its fruit.
class JamLiquid : public engine::Component {
  ENGINE_TYPE(JamLiquid, engine::Component)

 public:
  static constexpr float kAdjustTime = 0.2f;

  static void Reflect(engine::Fields<JamLiquid>& f) {
    f.Add("startYPos", &JamLiquid::startYPos)
        .Add("endYPos", &JamLiquid::endYPos)
        .Add("liquidRenderer", &JamLiquid::liquidRenderer);
  }

  // Local heights at progress 0 and 1.
  float startYPos = 0.0f;
  float endYPos = 1.0f;
  engine::Ref<engine::VectorRenderer> liquidRenderer;
  // The renderer's object, or this one without a renderer.
  engine::Ref<engine::SceneObject> liquidObj;

  void Awake() override;
  void Start() override { InstantAdjustLiquid(0.0f); }
  void OnDestroy() override;

  void AdjustLiquid(float progress);
  void InstantAdjustLiquid(float progress);
  void SetJamColor(engine::Color color);
  void ToggleLiquid(bool show);
  float HeightAt(float progress) const;

  bool IsBehaviour() const override { return true; }
};

}  // namespace farm
