/*
 * Builds an animator controller from JSON or from code, and answers lookups of its states and
 * parameters by name. Reading goes in two passes: the Read methods fill the lists entry by entry,
 * then CheckReferences removes what points to a missing state or an unfit parameter, which can
 * only be judged once all names are known. Bad entries are reported to the ReadContext and left
 * out or given a fallback value, so one mistake does not cost the whole controller. ReadScope
 * objects tell the context which key or index is being read.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/ReadContext.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/serial/Json.h"

namespace engine {
namespace {

// An absent key leaves `value` as it was, so the initial value of the member stands and no error
// is reported.
template <class T>
void ReadOptional(const Json& json, const char* key, T& value, ReadContext& context) {
  auto it = json.find(key);
  if (it == json.end()) return;
  ReadScope scope(context, key);
  FieldCodec<T>::Read(*it, value, context);
}

// Missing, non-string and empty names all fail with the same error and leave `name` untouched.
// Callers drop the entry on false, so no entry read from JSON has an empty name.
bool ReadName(const Json& json, const char* key, std::string& name, ReadContext& context) {
  auto it = json.find(key);
  // The order of the tests matters: the iterator may only be dereferenced when it is not the end,
  // and the value only taken as a string after the type test.
  if (it == json.end() || !it->is_string() || it->get<std::string>().empty()) {
    context.Error(std::string("needs a non-empty \"") + key + "\"");
    return false;
  }
  name = it->get<std::string>();
  return true;
}

// Takes three forms: null for a state without a clip, a string that refers to a clip asset, or a
// clip written inline. A null result does not drop the state.
std::shared_ptr<AnimationClip> ReadClip(const Json& json, const std::string& stateName, ReadContext& context) {
  if (json.is_null()) return nullptr;
  if (json.is_string()) {
    std::string error;
    auto asset = LoadAssetForField(json.get<std::string>(), AnimationClip::StaticAssetType(), error);
    if (!asset) context.Error(error);
    // The cast is unchecked and relies on the load having asked for the clip asset type. A failed
    // load stays null through it.
    return std::static_pointer_cast<AnimationClip>(asset);
  }
  auto clip = AnimationClip::FromJson(json, context);
  // An inline clip without a name of its own takes the name of its state.
  if (clip && clip->Name().empty()) clip->SetName(stateName);
  return clip;
}

}  // namespace

// Does not look for duplicates, unlike ReadParameters; with two equal names, FindParameter returns
// the earlier one. The reference is to the stored element, so changes through it change the
// controller.
AnimatorControllerParameter& AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
  AnimatorControllerParameter parameter;
  parameter.name = std::move(name);
  parameter.type = type;
  parameters.push_back(std::move(parameter));
  return parameters.back();
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip) {
  states.emplace_back();
  states.back().name = std::move(name);
  states.back().clip = std::move(clip);
  return states.back();
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(std::string destination) {
  anyStateTransitions.emplace_back();
  anyStateTransitions.back().destinationState = std::move(destination);
  return anyStateTransitions.back();
}

// Linear search, first match wins. The pointer leads into `states`, so don't keep it while that
// list is being changed.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const AnimatorState& state : states) {
    if (state.name == name) return &state;
  }
  return nullptr;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const AnimatorControllerParameter& parameter : parameters) {
    if (parameter.name == name) return &parameter;
  }
  return nullptr;
}

// Null only when there are no states at all; an unknown or unset default falls back to the first
// state in the list.
const AnimatorState* AnimatorController::DefaultState() const {
  if (const AnimatorState* state = FindState(defaultState)) return state;
  return states.empty() ? nullptr : &states.front();
}

// Returns null only when `json` is no object. Other errors go to the context and a controller
// still comes back, so a caller that needs a flawless one has to look at the context too.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json, ReadContext& context) {
  if (!json.is_object()) {
    context.Error("expected an animator controller object");
    return nullptr;
  }
  auto controller = std::make_shared<AnimatorController>();
  if (auto it = json.find("parameters"); it != json.end()) {
    ReadScope scope(context, "parameters");
    controller->ReadParameters(*it, context);
  }
  if (auto it = json.find("states"); it != json.end()) {
    ReadScope scope(context, "states");
    if (!it->is_array()) context.Error("expected a list of states");
    // Testing is_array in the loop condition makes a value of the wrong type run zero rounds after
    // its error, while the later keys are still read.
    for (size_t i = 0; it->is_array() && i < it->size(); ++i) {
      ReadScope item(context, i);
      controller->ReadState((*it)[i], context);
    }
  }
  if (auto it = json.find("anyStateTransitions"); it != json.end()) {
    ReadScope scope(context, "anyStateTransitions");
    if (!it->is_array()) context.Error("expected a list of transitions");
    for (size_t i = 0; it->is_array() && i < it->size(); ++i) {
      ReadScope item(context, i);
      AnimatorStateTransition transition;
      controller->ReadTransition((*it)[i], transition, context);
      // An empty destination is how ReadTransition tells that it failed.
      if (!transition.destinationState.empty()) controller->anyStateTransitions.push_back(std::move(transition));
    }
  }
  ReadOptional(json, "defaultState", controller->defaultState, context);
  // Must come last: a transition may name a state further down the list, and the default state can
  // be named before its state is read.
  controller->CheckReferences(context);
  return controller;
}

void AnimatorController::ReadParameters(const Json& list, ReadContext& context) {
  if (!list.is_array()) {
    context.Error("expected a list of parameters");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    ReadScope item(context, i);
    const Json& json = list[i];
    AnimatorControllerParameter parameter;
    if (!json.is_object() || !ReadName(json, "name", parameter.name, context)) continue;
    if (FindParameter(parameter.name)) {
      context.Error("a second parameter named '" + parameter.name + "'; left out");
      continue;
    }
    // The type has to be read before the default, since it picks the member the default goes to.
    // With type Int and default 3, defaultInt becomes 3 and the other defaults keep their initial
    // values.
    if (auto it = json.find("type"); it != json.end()) {
      ReadScope scope(context, "type");
      ReadEnumField(*it, parameter.type, context, kAnimatorParameterTypeNames);
    }
    if (auto it = json.find("default"); it != json.end()) {
      ReadScope scope(context, "default");
      switch (parameter.type) {
        case AnimatorControllerParameterType::Float:
          FieldCodec<float>::Read(*it, parameter.defaultFloat, context);
          break;
        case AnimatorControllerParameterType::Int:
          FieldCodec<int>::Read(*it, parameter.defaultInt, context);
          break;
        case AnimatorControllerParameterType::Bool:
        case AnimatorControllerParameterType::Trigger:
          FieldCodec<bool>::Read(*it, parameter.defaultBool, context);
          break;
      }
    }
    parameters.push_back(std::move(parameter));
  }
}

// The state is put together in a local and stored at the end. A missing or repeated name drops it
// whole; an error in its clip, a transition or a behaviour costs only that part.
void AnimatorController::ReadState(const Json& json, ReadContext& context) {
  if (!json.is_object()) {
    context.Error("expected a state object");
    return;
  }
  AnimatorState state;
  if (!ReadName(json, "name", state.name, context)) return;
  // States are referred to by name alone, so names must be unique; the first one read stays.
  if (FindState(state.name)) {
    context.Error("a second state named '" + state.name + "'; left out");
    return;
  }
  if (auto it = json.find("clip"); it != json.end()) {
    ReadScope scope(context, "clip");
    state.clip = ReadClip(*it, state.name, context);
  }
  ReadOptional(json, "speed", state.speed, context);
  ReadOptional(json, "tag", state.tag, context);
  if (auto it = json.find("transitions"); it != json.end()) {
    ReadScope scope(context, "transitions");
    if (!it->is_array()) context.Error("expected a list of transitions");
    for (size_t i = 0; it->is_array() && i < it->size(); ++i) {
      ReadScope item(context, i);
      AnimatorStateTransition transition;
      ReadTransition((*it)[i], transition, context);
      if (!transition.destinationState.empty()) state.transitions.push_back(std::move(transition));
    }
  }
  if (auto it = json.find("behaviours"); it != json.end()) {
    ReadScope scope(context, "behaviours");
    if (!it->is_array()) context.Error("expected a list of behaviours");
    for (size_t i = 0; it->is_array() && i < it->size(); ++i) {
      ReadScope item(context, i);
      ReadBehaviour((*it)[i], state, context);
    }
  }
  states.push_back(std::move(state));
}

// Signals success through `transition.destinationState`, which is set on the last line only.
// Callers pass a fresh transition, so after any early return it is still empty and they discard
// the rest.
void AnimatorController::ReadTransition(const Json& json, AnimatorStateTransition& transition,
                                        ReadContext& context) const {
  if (!json.is_object()) {
    context.Error("expected a transition object");
    return;
  }
  std::string destination;
  if (!ReadName(json, "to", destination, context)) return;
  ReadOptional(json, "hasExitTime", transition.hasExitTime, context);
  ReadOptional(json, "exitTime", transition.exitTime, context);
  ReadOptional(json, "duration", transition.duration, context);
  ReadOptional(json, "offset", transition.offset, context);
  ReadOptional(json, "canTransitionToSelf", transition.canTransitionToSelf, context);
  // The isfinite test is needed beside the comparison because NaN < 0 is false. A bad duration
  // doesn't drop the transition: it becomes 0, which means an immediate change of state.
  if (!std::isfinite(transition.duration) || transition.duration < 0) {
    context.Error("a transition's duration must be 0 or more seconds");
    transition.duration = 0;
  }
  if (auto it = json.find("conditions"); it != json.end()) {
    ReadScope scope(context, "conditions");
    if (!it->is_array()) {
      // One unreadable condition drops the transition, because without it the transition would no
      // longer test what was authored.
      context.Error("expected a list of conditions; transition left out");
      return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
      ReadScope item(context, i);
      const Json& entry = (*it)[i];
      AnimatorCondition condition;
      if (!entry.is_object()) {
        context.Error("expected a condition object; transition left out");
        return;
      }
      if (!ReadName(entry, "parameter", condition.parameter, context)) return;
      if (auto mode = entry.find("mode"); mode != entry.end()) {
        ReadScope modeScope(context, "mode");
        // Comparing the error count before and after shows whether the mode could be read: if it
        // goes from 2 to 3, the transition is dropped. Without a "mode" key the condition keeps
        // the initial If.
        const int before = context.ErrorCount();
        ReadEnumField(*mode, condition.mode, context, kAnimatorConditionModeNames);
        if (context.ErrorCount() != before) return;
      }
      ReadOptional(entry, "threshold", condition.threshold, context);
      transition.conditions.push_back(std::move(condition));
    }
  }
  transition.destinationState = std::move(destination);
}

// Adds a factory to the state, not a behaviour object, so that animators sharing this controller
// do not share behaviour instances.
void AnimatorController::ReadBehaviour(const Json& json, AnimatorState& state, ReadContext& context) const {
  std::string typeName;
  if (!json.is_object() || !ReadName(json, "type", typeName, context)) return;
  const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
  // These tests carry the factory below: IsA makes its static_cast valid and CanCreate allows its
  // calls to Create.
  if (!type || !type->IsA(StateMachineBehaviour::StaticType()) || !type->CanCreate()) {
    context.Error("'" + typeName + "' is not a registered state machine behaviour; left out");
    return;
  }
  // The authored values are read once into a prototype; each animator gets a copy of it.
  std::shared_ptr<Object> prototype = type->Create();
  ObjectBuilder::ReadFields(prototype.get(), *type, json, context);
  // The lambda shares ownership of the prototype, which keeps it alive after this method returns
  // and as long as a copy of the factory exists.
  state.AddBehaviour([type, prototype]() -> std::unique_ptr<StateMachineBehaviour> {
    std::unique_ptr<Object> object = type->Create();
    CloneContext clone;
    // Only the fields the type lists are copied; anything else in the new object stays as Create
    // left it.
    for (const FieldInfo* field : type->AllFields()) field->copy(prototype.get(), object.get(), clone);
    // Ownership passes from the Object pointer to the behaviour pointer, with no step in between
    // that could throw.
    return std::unique_ptr<StateMachineBehaviour>(static_cast<StateMachineBehaviour*>(object.release()));
  });
}

void AnimatorController::CheckReferences(ReadContext& context) {
  if (!defaultState.empty() && !FindState(defaultState)) {
    context.Error("the default state '" + defaultState + "' does not exist; the first state is used");
    // Clearing the name makes DefaultState take its fallback, the first state.
    defaultState.clear();
  }
  // Reports the first problem of a transition and returns true to have it erased. `from` is only
  // used as text in the messages.
  auto broken = [&](const AnimatorStateTransition& t, const std::string& from) {
    if (!FindState(t.destinationState)) {
      context.Error("the transition from " + from + " to '" + t.destinationState +
                    "' leads to no state; left out");
      return true;
    }
    for (const AnimatorCondition& condition : t.conditions) {
      const AnimatorControllerParameter* parameter = FindParameter(condition.parameter);
      // For example, Greater on a Bool or Equals on a Float doesn't fit, while Greater on an Int
      // does. A transition without conditions passes.
      if (!parameter || !ConditionModeFits(condition.mode, parameter->type)) {
        context.Error("the transition from " + from + " to '" + t.destinationState + "' tests '" +
                      condition.parameter + "', which is no parameter of a fitting type; left out");
        return true;
      }
    }
    return false;
  };
  for (AnimatorState& state : states) {
    // Only transitions are erased here, never states, so the lookups in `broken` give the same
    // answers throughout the loop.
    std::erase_if(state.transitions, [&](const auto& t) { return broken(t, "'" + state.name + "'"); });
  }
  std::erase_if(anyStateTransitions, [&](const auto& t) { return broken(t, "any state"); });
}

const AssetType& AnimatorController::StaticAssetType() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const AssetType type{"AnimatorController", {".json"}, [](const ResourceFile& file, std::string& error) {
                                Json json = ParseJsonOrDiscarded(file.bytes);
                                // Text that can't be parsed and valid JSON of another kind, such
                                // as a list, give the same error. Problems deeper inside don't set
                                // `error`; they go to the context, which carries the file path.
                                if (json.is_discarded() || !json.is_object()) {
                                  error = "an animator controller must be a JSON object";
                                  return std::shared_ptr<Asset>();
                                }
                                ReadContext context(file.filePath);
                                return std::shared_ptr<Asset>(FromJson(json, context));
                              }};
  return type;
}

}  // namespace engine
