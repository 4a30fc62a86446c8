#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/farm/brains/AiBaseState.h"

namespace farm {

// Runs one state at a time and, each time a state finishes by itself, lets the subclass pick the
// next. A cancelled state never triggers a follow-up: whoever cancels starts the next state.
class AiBaseBrain : public engine::Component {
  ENGINE_TYPE(AiBaseBrain, engine::Component)

 public:
  // The index of a state is the value of the brain's own state enumeration; states[0] is the default.
  std::vector<std::unique_ptr<AiBaseState>> states;
  AiBaseState* defaultState = nullptr;
  AiBaseState* currentState = nullptr;

  void StartNewState(AiBaseState* newState);
  virtual void StateComplete(AiBaseState* /*stateCompleted*/) {}

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  virtual void CreateStates() {}
  AiBaseState* StateAt(int index) const {
    return index >= 0 && index < static_cast<int>(states.size()) ? states[index].get() : nullptr;
  }
  int IndexOf(const AiBaseState* state) const;

 private:
  void InitializeStates();
  void StoreDefaultState();
  void OnStateComplete(AiBaseState* stateCompleted, bool wasCanceled);

  engine::EventToken completeToken_;
};

}  // namespace farm
