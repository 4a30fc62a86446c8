#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/assets/Asset.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class ReadContext;

// A state machine as data, shared by the animators that use it; each animator
// keeps its own parameter values, state and behaviours. One layer.
//
// Authored as JSON under assets/resources:
//   {"parameters": [{"name": "IsUp", "type": "Bool", "default": false}, {"name": "Hit", "type": "Trigger"}],
//    "defaultState": "Down",
//    "states": [{"name": "Down", "clip": "Anim/Down" or {clip fields}, "speed": 1, "tag": "",
//                "behaviours": [{"type": "SomeBehaviour", field values...}],
//                "transitions": [{"to": "Up", "conditions": [{"parameter": "IsUp", "mode": "If"}],
//                                 "hasExitTime": false, "exitTime": 1, "duration": 0, "offset": 0}]}],
//    "anyStateTransitions": [{"to": "Hurt", "conditions": [...], "canTransitionToSelf": false}]}
// Bad parts are reported with their place in the file and left out.
class AnimatorController : public Asset {
 public:
  static const AssetType& StaticAssetType();

  std::vector<AnimatorControllerParameter> parameters;
  // Deques, so that references returned by the Add functions stay valid.
  std::deque<AnimatorState> states;
  std::deque<AnimatorStateTransition> anyStateTransitions;
  std::string defaultState;  // empty: the first state

  AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
  AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> clip = nullptr);
  AnimatorStateTransition& AddAnyStateTransition(std::string destination);

  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorControllerParameter* FindParameter(std::string_view name) const;
  // The state an animator starts in; null when there are no states.
  const AnimatorState* DefaultState() const;

  static std::shared_ptr<AnimatorController> FromJson(const Json& json, ReadContext& context);

 private:
  void ReadParameters(const Json& list, ReadContext& context);
  void ReadState(const Json& json, ReadContext& context);
  void ReadTransition(const Json& json, AnimatorStateTransition& transition, ReadContext& context) const;
  void ReadBehaviour(const Json& json, AnimatorState& state, ReadContext& context) const;
  void CheckReferences(ReadContext& context);
};

}  // namespace engine
