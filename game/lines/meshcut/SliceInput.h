#pragma once
#include <optional>
#include <vector>

#include "engine/assets/ResourceRefs.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/foundation/machines/BaseInput.h"
#include "toolkit/input/QZRaycastHit.h"
#include "toolkit/input/QZRaycastReceiver.h"
#include "toolkit/input/QZTouch.h"

namespace farm {

class SliceVisualizer;

// The cutting board's input: a stroke from the board across the vegetable and back onto the
// board cuts every piece it can, by the stroke's plane or, while the knife is held, by a preset
// plane. Each stroke that splits something counts one cut; the required cuts complete the input.
class SliceInput : public BaseInput {
  ENGINE_TYPE(SliceInput, BaseInput)

 public:
  static constexpr int kNoFinger = -100;

  engine::Event<> OnCut;
  engine::TemplateRef recutableVisibleObjectPrefab;
  float cutMeshesSpreadMultiplier = 0.2f;
  engine::Ref<QZCommon::QZRaycastReceiver> cuttingBoardRaycastReceiver;
  engine::Ref<QZCommon::QZRaycastReceiver> vegetableRaycastReceiver;
  engine::Ref<QZCommon::QZRaycastReceiver> knifeRaycastReceiver;
  engine::Ref<SliceVisualizer> sliceVisualizer;
  int amountOfRequiredCuts = 4;
  float minimumSurface = 0.1f;
  int fingerID = kNoFinger;
  std::vector<engine::Ref<engine::Transform>> planes;
  std::optional<engine::Vector3> cuttingBoardPoint;
  std::optional<engine::Vector3> savedCuttingBoardPoint;
  int amountOfCuts = 0;
  bool isHoldingKnife = false;

  static void Reflect(engine::Fields<SliceInput>& f) {
    f.Add("recutableVisibleObjectPrefab", &SliceInput::recutableVisibleObjectPrefab);
    f.Add("cutMeshesSpreadMultiplier", &SliceInput::cutMeshesSpreadMultiplier);
    f.Add("cuttingBoardRaycastReceiver", &SliceInput::cuttingBoardRaycastReceiver);
    f.Add("vegetableRaycastReceiver", &SliceInput::vegetableRaycastReceiver);
    f.Add("knifeRaycastReceiver", &SliceInput::knifeRaycastReceiver);
    f.Add("sliceVisualizer", &SliceInput::sliceVisualizer);
    f.Add("amountOfRequiredCuts", &SliceInput::amountOfRequiredCuts);
    f.Add("minimumSurface", &SliceInput::minimumSurface);
    f.Add("fingerID", &SliceInput::fingerID);
    f.Add("planes", &SliceInput::planes);
    f.Add("amountOfCuts", &SliceInput::amountOfCuts);
    f.Add("isHoldingKnife", &SliceInput::isHoldingKnife);
  }

  void Start() override;
  // The cut count runs on across machine fills.
  void Reset() override {}

  void OnKnifeTouch(const QZCommon::QZRaycastHit& hit);
  void OnCuttingBoardTouching(const QZCommon::QZRaycastHit& hit);
  void OnVegetableTouching(const QZCommon::QZRaycastHit& hit);
  void OnTouchUp(const QZCommon::QZTouch& touch);

 private:
  bool Blocked() const { return amountOfCuts >= amountOfRequiredCuts || !isActive; }
  bool BoardIsEmpty() const;
  void CutByFinger(engine::Vector3 boardHit);
  void CutByKnife();
  // Splits every piece the plane halves into two large enough halves; true when any was.
  bool TrySplit(engine::Vector3 point, engine::Vector3 normal);
  void ClearStroke();
  void CountCut();
};

}  // namespace farm
