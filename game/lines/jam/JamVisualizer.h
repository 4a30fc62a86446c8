#pragma once
#include <memory>

#include "engine/anim/VectorRenderer.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "game/foundation/animation/SvgFrameAnimatorController.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/lines/jam/JamData.h"

namespace farm {

// A jam good's view: one picture per level, every jam, juice and liquid in it tinted with the
// colour of the good's fruit.
class JamVisualizer : public GoodVisualizer {
  ENGINE_TYPE(JamVisualizer, GoodVisualizer)

 public:
  static void Reflect(engine::Fields<JamVisualizer>&) {}

  static const engine::Color _appleColor;
  static const engine::Color _mangoColor;
  static const engine::Color _blackberryColor;
  static const engine::Color _strawberryColor;

  // White for a value that is none of the four kinds, so a bad record still draws.
  static engine::Color GetFruitColor(JamFruitTypes fruitType);

  engine::Ref<SvgFrameAnimatorController> fruitGraphic;
  engine::Ref<engine::SceneObject> bucketGraphic;
  engine::Ref<engine::VectorRenderer> bucketFluid;
  engine::Ref<engine::SceneObject> openJarGraphic;
  engine::Ref<engine::VectorRenderer> openJarFluid;
  engine::Ref<engine::SceneObject> closedJarGraphic;
  engine::Ref<engine::VectorRenderer> closedJarFluid;
  engine::Ref<engine::SceneObject> shopGraphic;
  engine::Ref<engine::VectorRenderer> shopJarFluid;
  std::shared_ptr<JamData> jamData;

  void Awake() override;
  void Initialize(std::shared_ptr<GoodData> data) override;
  void ChangeLevel(int newLevel) override;
  void RefreshGraphics() override;

  void ToggleFruitGraphic(bool show);
  void ToggleBucketGraphic(bool show);
  void ToggleOpenJarGraphic(bool show);
  void ToggleClosedJarGraphic(bool show);
  void ToggleShopGraphic(bool show);

  bool IsBehaviour() const override { return false; }

 private:
  engine::Color FruitColor() const;
  void TogglePicture(engine::SceneObject* picture, engine::VectorRenderer* fluid, bool show);
};

}  // namespace farm
