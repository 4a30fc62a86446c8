#pragma once
#include "engine/core/Component.h"

namespace farm {

// Lets a scene event or a UI control cut the object's mesh by its preset planes.
class MeshCutterUtility : public engine::Component {
  ENGINE_TYPE(MeshCutterUtility, engine::Component)

 public:
  static void Reflect(engine::Fields<MeshCutterUtility>& f) { f.Method("DoCut", &MeshCutterUtility::DoCut); }
  bool IsBehaviour() const override { return false; }

  // Cuts with the cutter on this object; the pieces are left to themselves.
  void DoCut();
};

}  // namespace farm
