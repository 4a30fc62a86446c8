#pragma once
#include "engine/core/Ref.h"
#include "game/farm/brains/AiBaseState.h"
#include "game/farm/brains/ChickenAnimation.h"
#include "game/farm/brains/ChickenMovement.h"
#include "game/farm/brains/ChickenTypes.h"

namespace farm {

// A startled jump: a hen hops, every chicken plays IntroRunning; done once it runs on into Running.
class AiChickenStateJump : public AiBaseState {
 public:
  explicit AiChickenStateJump(ChickenTypes type) : chickenType(type) {}

  ChickenTypes chickenType = ChickenTypes::Chicken;
  engine::Ref<ChickenMovement> chickenMovement;
  engine::Ref<ChickenAnimation> chickenAnimation;

  void Initialize(engine::SceneObject* brain) override;
  void Start() override;
  void Complete(bool wasCanceled) override;

 private:
  void OnSwitching(ChickenStates state);
  engine::EventToken switchToken_;
};

}  // namespace farm
