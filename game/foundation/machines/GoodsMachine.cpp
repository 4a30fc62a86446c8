/*
 * Runs a machine's cycle: goods are pulled from the import storage, flown in and counted until the
 * machine is Filled, then a fully performed input turns them into one good for the export storage.
 * machineState gates the steps, and goodInMachine carries the data of the first good taken in
 * through to the output. A start machine skips the wait for goods: StartUp makes it Filled, and
 * its output is a new good each time.
 */
#include "game/foundation/machines/GoodsMachine.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/economy/GoodsManager.h"
#include "game/foundation/minigame/Minigame.h"
#include "game/foundation/minigame/MinigameMessenger.h"
#include "game/foundation/shell/FarmLoader.h"
#include "game/foundation/shell/MinigameSoundPlayer.h"
#include "game/foundation/shell/MinigameTypesToGoodTypesConverter.h"

namespace farm {

void GoodsMachine::Awake() {
  inputConnector = engine::Ref<InputConnector>(GetComponent<InputConnector>());
  if (inputConnector) {
    Listen(inputConnector->OnInputProgressing,
           [this](int id, float progress, const engine::TypeInfo*) { OnInputProgressing(id, progress); });
    Listen(inputConnector->OnInputFullyPerformed, [this](int id) { OnInputFullyPerformed(id); });
    inputConnector->ToggleAllInputs(false);
  }
  if (importStorage) {
    Listen(importStorage->OnStorageWasTapped, [this] { OnStorageTapped(); });
    Listen(importStorage->OnGoodWasAdded, [this](std::shared_ptr<GoodData>) { OnImportGotGood(); });
  }
  Listen(FarmLoader::OnLoadAnimationOutComplete(), [this](FarmLoader*) { StartUp(); });
}

void GoodsMachine::Start() {
  if (MinigameMessenger* messenger = MinigameMessenger::Instance()) {
    Listen(messenger->OnStartDeliveryRun, [this](MachineGoodsStorage* storage) { OnStartDeliveryRun(storage); });
  }
  // While the loader is still running, its completion event calls StartUp instead.
  if (!FarmLoader::IsLoading()) StartUp();
}

void GoodsMachine::StartUp() {
  if (!isStartMachine) return;
  // Comes before the state change, because ActivateMachine acts only while the state is Invisible.
  ActivateMachine();
  machineState = MachineStates::Filled;
  if (inputConnector) inputConnector->ToggleAllInputs(true);
}

// An ordinary machine stays Invisible until MachineIsPoppedUp, so the flag is what stops further
// goods from raising the event again.
void GoodsMachine::ActivateMachine() {
  if (machineState != MachineStates::Invisible || hasActivatedMachine) return;
  OnMakingMachineVisible.Raise();
  hasActivatedMachine = true;
}

void GoodsMachine::OnStartDeliveryRun(MachineGoodsStorage* storage) {
  if (!isStartMachine && storage && storage == importStorage.Get()) ActivateMachine();
}

void GoodsMachine::OnImportGotGood() {
  if (!isStartMachine) ActivateMachine();
  AutoFetch();
}

void GoodsMachine::MachineIsPoppedUp() {
  if (!isStartMachine) {
    machineState = MachineStates::NotFilled;
    if (inputConnector) inputConnector->ToggleAllInputs(true);
  }
  OnMachinePoppedUp.Raise();
  AutoFetch();
}

void GoodsMachine::AutoFetch() {
  if (autoFetchFromStorage && HasRoomInMachine() && machineState != MachineStates::Invisible) GetAndMoveGoodIntoMachine();
}

void GoodsMachine::GetAndMoveGoodIntoMachine() {
  if (!importStorage || !importStorage->HasGoodsInStorage() || machineState == MachineStates::IsFilling) return;
  const MachineStates previous = machineState;
  // Set before the good is taken, so a call made during the retrieval or the flight returns at the
  // test above and no second good is pulled.
  machineState = MachineStates::IsFilling;
  GoodVisualizer* view = importStorage->RetreiveLastGoodFromStorage();
  if (!view) {
    // Nothing to wait for: a machine left filling here would never take a good again.
    machineState = previous;
    return;
  }
  std::shared_ptr<GoodData> record = view->Data();
  // When several goods are required, only the first one's data is kept; the rest just count.
  if (!goodInMachine) goodInMachine = record;
  engine::Transform* entry = entryPoint ? entryPoint.Get() : GetTransform();
  engine::Transform* t = view->GetTransform();
  engine::Tweens::Kill(t);
  t->SetParent(entry, true);
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale(engine::Vector3::One());
  OnGoodLeftStorageGoingToMachine.Raise(importStorage.Get(), view);
  // The machine or the view may be gone when the flight ends, so both are held by Ref; the record
  // is shared separately and survives the view.
  engine::Ref<GoodsMachine> self(this);
  engine::Ref<GoodVisualizer> good(view);
  MachineGoodsStorage::FlyGood(t, entry->Position(), yOffsetMidPointMachineLeavingCurve, moveToMachineMovementDuration,
                               [self, good, record] {
                                 if (self) self->OnGoodArrived(good.Get(), record);
                               });
}

void GoodsMachine::OnGoodArrived(GoodVisualizer* view, std::shared_ptr<GoodData> record) {
  ++amountOfUsedGoodsForActivation;
  OnAddingGoodsIntoMachine.Raise(record, amountOfUsedGoodsForActivation);
  if (view) engine::Object::Destroy(view->GetSceneObject());
  // With two required goods, the first arrival puts the machine back to NotFilled and may fetch
  // again, and the second makes it Filled.
  if (amountOfUsedGoodsForActivation < requiredGoodsForActivation) {
    machineState = MachineStates::NotFilled;
    AutoFetch();
  } else {
    if (inputConnector) inputConnector->ResetAllInputSystems();
    machineState = MachineStates::Filled;
  }
  MinigameSoundPlayer::Play("GenericDrop");
}

void GoodsMachine::OnInputProgressing(int controllerId, float progress) {
  // Working an empty machine also asks for a good, so listeners may already be told IsFilling.
  if (machineState == MachineStates::NotFilled && !isStartMachine) GetAndMoveGoodIntoMachine();
  OnMachineProgress.Raise(controllerId, progress, machineState);
}

void GoodsMachine::OnStorageTapped() {
  if (machineState == MachineStates::NotFilled && !isStartMachine) GetAndMoveGoodIntoMachine();
}

void GoodsMachine::OnInputFullyPerformed(int controllerId) {
  if (machineState == MachineStates::Filled) OnInputComplete.Raise(controllerId);
  // The state is tested again because a listener of OnInputComplete may have made the good itself,
  // which leaves an ordinary machine NotFilled.
  if (!overrideInputCreatedGoods && machineState == MachineStates::Filled) CreateGood();
}

engine::Vector3 GoodsMachine::ExitPosition() const {
  return exitPoint ? exitPoint->Position() : GetTransform()->Position();
}

GoodVisualizer* GoodsMachine::CreateGood(bool createNewGood) { return Emit(ExitPosition(), createNewGood); }

GoodVisualizer* GoodsMachine::CreateGood(int controllerId) {
  BaseInput* input = inputConnector ? inputConnector->GetInputController(controllerId) : nullptr;
  return Emit(input ? input->GetTransform()->Position() : ExitPosition(), false);
}

GoodVisualizer* GoodsMachine::Emit(engine::Vector3 position, bool createNewGood) {
  // Stays null when there is nothing to make; OnGoodDone is still raised with it, so listeners
  // must expect null.
  GoodVisualizer* view = nullptr;
  if (isStartMachine || createNewGood) {
    const Minigame* minigame = Minigame::Instance();
    const MinigameTypes type = minigame ? minigame->MinigameType : MinigameTypes::Bread;
    view = GoodsManager::GetNewVisualizer(MinigameTypesToGoodTypesConverter::MinigameTypeToGoodTypes(type));
  } else if (goodInMachine) {
    view = GoodsManager::GetVisualizerFromData(goodInMachine);
    if (view) view->IncrementLevel();
  }
  if (view) {
    view->GetTransform()->SetPosition(position);
    AddGoodToExitStorage(view);
  }
  OnGoodDone.Raise(view);
  if (!isStartMachine) {
    amountOfUsedGoodsForActivation = 0;
    machineState = MachineStates::NotFilled;
  }
  AutoFetch();
  return view;
}

void GoodsMachine::AddGoodToExitStorage(GoodVisualizer* view) {
  if (exportStorage && view) exportStorage->AddAndMoveGoodToStorage(view);
  // Released even without an export storage; otherwise the next good taken in would not replace
  // it.
  goodInMachine.reset();
}

}  // namespace farm
