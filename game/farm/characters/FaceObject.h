#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace farm {

// Keeps the object's forward axis pointing away from another object; locked axes keep their angle.
class FaceObject : public engine::Component {
  ENGINE_TYPE(FaceObject, engine::Component)

 public:
  static void Reflect(engine::Fields<FaceObject>& f) {
    f.Add("objectToFace", &FaceObject::objectToFace)
        .Add("lockAxisX", &FaceObject::lockAxisX)
        .Add("lockAxisY", &FaceObject::lockAxisY)
        .Add("lockAxisZ", &FaceObject::lockAxisZ)
        .Method("ToggleFacing", &FaceObject::ToggleFacing);
  }

  engine::Ref<engine::Transform> objectToFace;
  bool lockAxisX = false;
  bool lockAxisY = false;
  bool lockAxisZ = false;

  void ToggleFacing(bool isOn) { SetEnabled(isOn); }

  void Update() override;
};

}  // namespace farm
