#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIEvent.h"
#include "game/farm/critters/BeeMoveStorage.h"
#include "game/foundation/machines/BaseInput.h"

namespace farm {

// The honeycomb: each returning bee fills it a stage; full, it hands a good on and invites a
// tap, and a tap collects it (deliveries beyond a full comb carry over).
class BeeCombController : public engine::Component {
  ENGINE_TYPE(BeeCombController, engine::Component)

 public:
  static void Reflect(engine::Fields<BeeCombController>& f) {
    f.Add("frames", &BeeCombController::frames)
        .Add("honeyFlowerInput", &BeeCombController::honeyFlowerInput)
        .Add("beeMoveStorage", &BeeCombController::beeMoveStorage)
        .Add("honeyShake", &BeeCombController::honeyShake)
        .Add("beeCombCollectHandler", &BeeCombController::beeCombCollectHandler)
        .Method("IncreaseFrame", &BeeCombController::IncreaseFrame)
        .Method("TapToCollect", &BeeCombController::TapToCollect);
  }

  std::vector<engine::Ref<engine::SceneObject>> frames;
  int currentFrame = 0;
  int totalCount = 0;
  // The comb's input and its shake hint belong to the honey line; they are reached by name
  // ("CompleteInput", "Play", "Stop") so that this layer needs none of the line's types.
  engine::Ref<BaseInput> honeyFlowerInput;
  engine::Ref<BeeMoveStorage> beeMoveStorage;
  engine::Ref<engine::Component> honeyShake;
  engine::UIEvent<> beeCombCollectHandler;

  void Start() override { SetFrame(currentFrame); }
  void IncreaseFrame();
  void TapToCollect();
  void SetFrame(int index);

 private:
  int LastStage() const { return static_cast<int>(frames.size()) - 1; }
  void FinishComb();
  void CompleteInput();
  void Shake(const char* operation);
};

}  // namespace farm
