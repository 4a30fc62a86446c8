#pragma once
#include "engine/core/Ref.h"
#include "game/farm/brains/AiBaseBrain.h"
#include "game/farm/brains/CowAIStates.h"
#include "game/foundation/shell/Helper.h"
#include "toolkit/input/QZRaycastReceiver.h"

namespace farm {

// A cow of the milk scene: wanders, moos and drops dung on her own, and is switched by the side
// games and the milking station from outside.
class AiCowBrain : public AiBaseBrain {
  ENGINE_TYPE(AiCowBrain, AiBaseBrain)

 public:
  static constexpr float _tapCooldown = 2.0f;

  static void Reflect(engine::Fields<AiCowBrain>& f) {
    f.Add("raycastReceiver", &AiCowBrain::raycastReceiver).Method("StartAI", &AiCowBrain::StartAI);
  }

  CowAIStates currentCowState = CowAIStates::Idle;
  Helper::InvokeHandle activateInvoke;
  engine::Ref<QZCommon::QZRaycastReceiver> raycastReceiver;
  float lastCowTap = -1.0e9f;

  CowAIStates CurrentAIState() const { return currentCowState; }
  AiBaseState* GetState(CowAIStates value) const { return StateAt(static_cast<int>(value)); }
  CowAIStates GetEnumFromState(const AiBaseState* state) const { return static_cast<CowAIStates>(IndexOf(state)); }

  void StartAI();
  // Drops the pending walk and the running state, then starts `newState`.
  void SwitchCowState(CowAIStates newState);

  void StateComplete(AiBaseState* stateCompleted) override;
  void Start() override;
  void OnDestroy() override;

 protected:
  void CreateStates() override;

 private:
  void SwitchState(CowAIStates value);
  void ChooseDefaultAction();
  void WaitAndThenWalk();
  void RandomlyWalk();
  void OnTapped(QZCommon::QZRaycastHit hit);
};

}  // namespace farm
