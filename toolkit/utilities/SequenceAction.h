#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "toolkit/utilities/TAction.h"

namespace QZCommon {

// Children run one after another; the sequence ends in the update in which its last child ends.
class SequenceAction : public TAction {
  ENGINE_TYPE(SequenceAction, TAction)

 public:
  void AddAction(TAction* action);
  void CleanActionsList() { actions.clear(); }
  void CustomUpdate() override;

  std::vector<engine::Ref<TAction>> actions;
  int currentExcuteIndex = -1;

 protected:
  void InitImplementation() override;
  void StartActionImplementation() override;
  void ResetImplementation() override;
};

}  // namespace QZCommon
