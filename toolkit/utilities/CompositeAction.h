#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "toolkit/utilities/TAction.h"

namespace QZCommon {

// Children run together; the composite ends one update after its last child ended.
class CompositeAction : public TAction {
  ENGINE_TYPE(CompositeAction, TAction)

 public:
  void AddAction(TAction* action);
  void CleanActionsList() { actions.clear(); }
  void CustomUpdate() override;

  std::vector<engine::Ref<TAction>> actions;

 protected:
  void InitImplementation() override;
  void StartActionImplementation() override;
  void ResetImplementation() override;
};

}  // namespace QZCommon
