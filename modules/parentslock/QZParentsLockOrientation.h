#pragma once
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace QZ::ParentsLock::UI {

// The parts of the lock for one screen orientation, set on the template.
struct QZParentsLockOrientation {
  engine::Ref<engine::SceneObject> canvas;
  // The panel that scales in, shakes after a wrong year and shrinks away.
  engine::Ref<engine::RectTransform> objectToShakeAfterError;
  engine::Ref<engine::Image> backgroundImage;

  static void Reflect(engine::Fields<QZParentsLockOrientation>& fields) {
    fields.Add("canvas", &QZParentsLockOrientation::canvas)
        .Add("objectToShakeAfterError", &QZParentsLockOrientation::objectToShakeAfterError)
        .Add("backgroundImage", &QZParentsLockOrientation::backgroundImage);
  }
};

}  // namespace QZ::ParentsLock::UI
