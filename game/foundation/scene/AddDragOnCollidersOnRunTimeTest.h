#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace farm {

// Tries the collider-surface drag made at run time: adds and sets up the drag on its own object
// and registers one surface with the surface controller there.
class AddDragOnCollidersOnRunTimeTest : public engine::Component {
  ENGINE_TYPE(AddDragOnCollidersOnRunTimeTest, engine::Component)

 public:
  static void Reflect(engine::Fields<AddDragOnCollidersOnRunTimeTest>& f) {
    f.Add("colliderToDrag", &AddDragOnCollidersOnRunTimeTest::colliderToDrag);
  }

  engine::Ref<engine::SceneObject> colliderToDrag;

  void Start() override;
};

}  // namespace farm
