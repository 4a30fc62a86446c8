#pragma once
#include <memory>
#include <vector>

#include "engine/anim/VectorAsset.h"
#include "engine/anim/VectorRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace farm {

// The collector's number sign: the free places left, or a check mark at none.
class CollectorCounter : public engine::Component {
  ENGINE_TYPE(CollectorCounter, engine::Component)

 public:
  static void Reflect(engine::Fields<CollectorCounter>& f) {
    f.Add("svgNumbers", &CollectorCounter::svgNumbers)
        .Add("numberRenderer", &CollectorCounter::numberRenderer)
        .Add("checkmarkObj", &CollectorCounter::checkmarkObj);
  }

  static constexpr int defaultNumber = 5;

  // index = number
  std::vector<std::shared_ptr<engine::VectorAsset>> svgNumbers;
  engine::Ref<engine::VectorRenderer> numberRenderer;
  engine::Ref<engine::SceneObject> numberObj;
  engine::Ref<engine::SceneObject> checkmarkObj;
  int shownNumber = -1;

  void Start() override;

  // A number without a picture leaves the sign as it is.
  void UpdateNumber(int newNumber, bool shouldAnimate);
  void SetDefaultNumber() { UpdateNumber(defaultNumber, false); }
  void ToggleNumbers(bool active);
  void ToggleCheckmark(bool active);
  void OnScaledUp();
};

}  // namespace farm
