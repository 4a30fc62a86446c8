/*
 * Holds the state and declares the events that tie one production step to the components around
 * it. Controllers, feedback and progress calls subscribe to those events, while MachinePoppingUp
 * also answers: it starts its parts on OnMakingMachineVisible and calls MachineIsPoppedUp once
 * they are up. amountOfUsedGoodsForActivation and requiredGoodsForActivation together decide
 * whether another good fits.
 */
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/foundation/economy/GoodData.h"
#include "game/foundation/economy/GoodVisualizer.h"
#include "game/foundation/machines/InputConnector.h"
#include "game/foundation/machines/MachineGoodsStorage.h"
#include "game/foundation/machines/MachineStates.h"

namespace farm {

// One production step: pulls goods from its import storage, listens to its inputs and, when an
// input completes while it is filled, sends the good one level higher into its export storage.
// A start machine makes new goods of the scene's kind instead.
class GoodsMachine : public engine::Component {
  ENGINE_TYPE(GoodsMachine, engine::Component)

 public:
  static void Reflect(engine::Fields<GoodsMachine>& f) {
    // Covers the configured fields and two methods; running state such as machineState,
    // goodInMachine and amountOfUsedGoodsForActivation is not registered here.
    f.Add("isStartMachine", &GoodsMachine::isStartMachine)
        .Add("entryPoint", &GoodsMachine::entryPoint)
        .Add("exitPoint", &GoodsMachine::exitPoint)
        .Add("importStorage", &GoodsMachine::importStorage)
        .Add("exportStorage", &GoodsMachine::exportStorage)
        .Add("autoFetchFromStorage", &GoodsMachine::autoFetchFromStorage)
        .Add("requiredGoodsForActivation", &GoodsMachine::requiredGoodsForActivation)
        .Add("yOffsetMidPointMachineLeavingCurve", &GoodsMachine::yOffsetMidPointMachineLeavingCurve)
        .Add("moveToMachineMovementDuration", &GoodsMachine::moveToMachineMovementDuration)
        .Add("overrideInputCreatedGoods", &GoodsMachine::overrideInputCreatedGoods)
        .Method("MachineIsPoppedUp", &GoodsMachine::MachineIsPoppedUp)
        .Method("ActivateMachine", &GoodsMachine::ActivateMachine);
  }

  engine::Event<> OnMakingMachineVisible;
  engine::Event<> OnMachinePoppedUp;
  engine::Event<std::shared_ptr<GoodData>, int> OnAddingGoodsIntoMachine;
  // Carries the controller id, the progress and a machine state, so a listener need not ask the
  // machine for them.
  engine::Event<int, float, MachineStates> OnMachineProgress;
  engine::Event<int> OnInputComplete;
  engine::Event<GoodVisualizer*> OnGoodDone;
  engine::Event<MachineGoodsStorage*, GoodVisualizer*> OnGoodLeftStorageGoingToMachine;

  bool isStartMachine = false;
  engine::Ref<engine::Transform> entryPoint;
  engine::Ref<engine::Transform> exitPoint;
  engine::Ref<MachineGoodsStorage> importStorage;
  engine::Ref<MachineGoodsStorage> exportStorage;
  bool autoFetchFromStorage = false;
  int requiredGoodsForActivation = 1;
  float yOffsetMidPointMachineLeavingCurve = 2.5f;
  float moveToMachineMovementDuration = 0.5f;
  int amountOfUsedGoodsForActivation = 0;
  MachineStates machineState = MachineStates::Invisible;
  bool overrideInputCreatedGoods = false;
  engine::Ref<InputConnector> inputConnector;
  // Empty until a good is recorded; the shared pointer keeps the record alive for as long as the
  // machine holds it.
  std::shared_ptr<GoodData> goodInMachine;
  bool hasActivatedMachine = false;

  MachineStates GetMachineState() const { return machineState; }
  bool IsInvisible() const { return machineState == MachineStates::Invisible; }
  // Plain assignment: it checks no order of states and raises no event, so listeners do not learn
  // of the change from here.
  void UpdateMachineState(MachineStates state) { machineState = state; }
  void ActivateMachine();
  void MachineIsPoppedUp();
  void GetAndMoveGoodIntoMachine();
  GoodVisualizer* CreateGood() { return CreateGood(false); }
  // The argument's type picks the overload: CreateGood(true) sets the creation flag, while
  // CreateGood(1) passes a controller id.
  GoodVisualizer* CreateGood(bool createNewGood);
  GoodVisualizer* CreateGood(engine::Vector3 position) { return Emit(position, false); }
  GoodVisualizer* CreateGood(int controllerId);
  // Returns a reference to the member itself, so copy the pointer if the record must outlast a
  // change of goodInMachine.
  const std::shared_ptr<GoodData>& GetGoodInMachine() const { return goodInMachine; }
  void OverrideInputCreatedGoods(bool value) { overrideInputCreatedGoods = value; }
  // With 3 goods required, 2 used leave room (2 < 3) and 3 do not; with the default of 1 a single
  // good fills the machine.
  bool HasRoomInMachine() const { return amountOfUsedGoodsForActivation < requiredGoodsForActivation; }
  void AddGoodToExitStorage(GoodVisualizer* view);

  void Awake() override;
  void Start() override;

 private:
  void StartUp();
  void AutoFetch();
  void OnGoodArrived(GoodVisualizer* view, std::shared_ptr<GoodData> record);
  void OnInputProgressing(int controllerId, float progress);
  void OnInputFullyPerformed(int controllerId);
  void OnStorageTapped();
  void OnImportGotGood();
  void OnStartDeliveryRun(MachineGoodsStorage* storage);
  engine::Vector3 ExitPosition() const;
  GoodVisualizer* Emit(engine::Vector3 position, bool createNewGood);
};

}  // namespace farm
