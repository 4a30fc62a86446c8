#pragma once
#include "engine/assets/ResourceRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "toolkit/input/QZRaycastHit.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

class MeshCutterExternal;

// Cuts its object along the stroke from a touch on it to the release over it; each half is a
// new object that can be cut the same way.
class ClickCutter : public engine::Component {
  ENGINE_TYPE(ClickCutter, engine::Component)

 public:
  engine::Ref<MeshCutterExternal> cutter;
  engine::Ref<QZCommon::QZRaycastReceiver> raycastReceiver;
  float cutMeshesSpreadMultiplier = 0.0f;
  engine::TemplateRef recutableVisibleObjectPrefab;
  engine::Vector3 touchPositionWorld;
  engine::Vector3 releasePositionWorld;

  static void Reflect(engine::Fields<ClickCutter>& f) {
    f.Add("cutter", &ClickCutter::cutter);
    f.Add("raycastReceiver", &ClickCutter::raycastReceiver);
    f.Add("cutMeshesSpreadMultiplier", &ClickCutter::cutMeshesSpreadMultiplier);
    f.Add("recutableVisibleObjectPrefab", &ClickCutter::recutableVisibleObjectPrefab);
    f.Add("touchPositionWorld", &ClickCutter::touchPositionWorld);
    f.Add("releasePositionWorld", &ClickCutter::releasePositionWorld);
  }

  void Start() override;

 private:
  void OnTouch(const QZCommon::QZRaycastHit& hit);
  void OnRelease(const QZCommon::QZRaycastHit& hit);
};

}  // namespace farm
