#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace farm {

// Pops a list of objects up from nothing on request. The base never reports completion; its
// subclasses do, when their own motion ends.
class PopableObject : public engine::Component {
  ENGINE_TYPE(PopableObject, engine::Component)

 public:
  static void Reflect(engine::Fields<PopableObject>& f) {
    f.Add("renderers", &PopableObject::renderers).Method("PopUp", &PopableObject::PopUp);
  }

  engine::Event<> OnPoppedUpFinished;
  // The transforms of the renderers that grow.
  std::vector<engine::Ref<engine::Transform>> renderers;
  bool isUp = false;
  std::vector<engine::Vector3> defaultRendererScales;

  void Awake() override;
  void OnDestroy() override;
  virtual void PopUp(float popTime);
  virtual float GetElapsedAnimationPercentage() const { return 0.0f; }
  virtual void OnPopUpComplete() { OnPoppedUpFinished.Raise(); }
  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
