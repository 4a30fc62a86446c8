#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace farm {

// Keeps an object at a screen edge whatever the screen's shape: it moves one world coordinate
// to the edge that a camera sees, less a margin that points into the screen.
class ObjectAligner : public engine::Component {
  ENGINE_TYPE(ObjectAligner, engine::Component)

 public:
  enum class AlignType { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  static void Reflect(engine::Fields<ObjectAligner>& f) {
    f.Add("alignType", &ObjectAligner::alignType)
        .Add("alignMargin", &ObjectAligner::alignMargin)
        .Add("alignCamera", &ObjectAligner::alignCamera)
        .Add("alignAutomaticly", &ObjectAligner::alignAutomaticly)
        .Method("AlignObject", static_cast<void (ObjectAligner::*)()>(&ObjectAligner::AlignObject));
  }

  AlignType alignType = AlignType::Left;
  float alignMargin = 0.0f;
  engine::Ref<engine::Camera> alignCamera;
  bool alignAutomaticly = true;

  void AlignObject();
  void AlignObject(engine::Camera* camera);

  void Start() override;
};

}  // namespace farm
