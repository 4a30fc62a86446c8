/*
 * Declares a reference-counted texture scroll: PlayUV and StopUV are meant to come in pairs, while
 * ForceStopUV drops every open request at once.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace farm {

// The conveyor belt: its texture scrolls while anyone still wants it running.
class HoneyTransfer : public engine::Component {
  ENGINE_TYPE(HoneyTransfer, engine::Component)

 public:
  static constexpr const char* _jamTextureId = "_MainTex";

  static void Reflect(engine::Fields<HoneyTransfer>& f) {
    f.Add("transferSkinnedMeshRenderer", &HoneyTransfer::transferSkinnedMeshRenderer)
        .Method("PlayUV", &HoneyTransfer::PlayUV)
        .Method("StopUV", &HoneyTransfer::StopUV)
        .Method("ForceStopUV", &HoneyTransfer::ForceStopUV);
  }

  engine::Ref<engine::SkinnedMeshRenderer> transferSkinnedMeshRenderer;
  // Set while the scroll routine runs; UpdateUV clears it itself when the renderer or material is
  // gone, so a later PlayUV can start afresh.
  engine::RoutineHandle updateUVIEnumerator;
  // Open play requests; StopUV never takes it below zero.
  int playCount = 0;

  void PlayUV();
  void StopUV();
  void ForceStopUV();
  bool IsScrolling() const { return static_cast<bool>(updateUVIEnumerator); }
  bool IsBehaviour() const override { return false; }

 private:
  engine::Routine UpdateUV();
};

}  // namespace farm
