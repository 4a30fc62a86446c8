/*
 * Runs a state machine described by an AnimatorController. Bind turns the controller into runtime
 * states, behaviours and parameter values, and Advance then moves the machine on once per frame:
 * apply a pending Play, step the current state and send its events, call the update hooks, then
 * look for a transition. A transition with a duration keeps two states running, current_ and
 * next_, until its time is up. Events and hooks run outside code that may rebind, disable or
 * destroy the animator, so a false result from a step means return at once without touching
 * members.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationService.h"
#include "engine/anim/ClipEventScanner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"

namespace engine {
namespace {

// State names are accepted with or without this prefix; StateIndex strips it and Info adds it for
// the full path hash.
constexpr std::string_view kLayerPrefix = "Base Layer.";

// A state without length counts as 0 until time has passed and as 1 from then on, so an exit time
// of 1 is met after its first forward step.
double Normalized(double time, double length) {
  if (length > 0) return time / length;
  return time > 0 ? 1.0 : 0.0;
}

// With an exit time below 1 a looping state may leave on every loop, when its
// normalised time passes n + exitTime; otherwise from exitTime on.
bool ExitTimeReached(const AnimatorStateTransition& transition, bool loops, double from, double to) {
  const double exit = transition.exitTime;
  if (!loops || exit >= 1) return to >= exit;
  // A looping state that stands still or runs backwards passes no exit point.
  if (to <= from) return false;
  // The latest exit point at or before the new time. With exit 0.75 and a step from 1.6 to 1.8 it
  // is floor(1.05) + 0.75 = 1.75, which lies inside the step. The next step, 1.8 to 2.0, gives
  // 1.75 again and does not fire twice.
  const double point = std::floor(to - exit) + exit;
  return point > from && point <= to;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// 32-bit FNV-1a over the bytes of the name. The unsigned char keeps bytes above 127 from being
// sign-extended, and large hashes come out as negative ints.
int Animator::StringToHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

void Animator::WarnOnce(const std::string& message) {
  if (warned_.insert(message).second) Log::Warning("'" + Name() + "' Animator: " + message);
}

// ---- binding ----

void Animator::SetController(std::shared_ptr<AnimatorController> newController) {
  // Setting the same controller again still rebinds and resets. Setting null keeps the old binding
  // for queries, but Advance does nothing until a controller is set.
  controller = std::move(newController);
  if (controller) Bind();
}

bool Animator::Ready() {
  if (!controller) {
    WarnOnce("no animator controller is set");
    return false;
  }
  EnsureBound();
  return true;
}

// Comparing with bound_ catches a controller that was replaced without SetController.
void Animator::EnsureBound() {
  if (controller && bound_ != controller) Bind();
}

void Animator::Bind() {
  // Callbacks of the old runtime may still be on the stack; it is freed at the next update.
  if (!states_.empty()) retired_.push_back(std::move(states_));
  states_.clear();
  // The runtime entries below hold raw pointers into the controller, so bound_ must keep it alive
  // as long as they are used.
  bound_ = controller;
  parameters_.clear();
  parameterIndex_.clear();
  anyTargets_.clear();
  for (const AnimatorControllerParameter& parameter : bound_->parameters) {
    parameterIndex_.emplace(parameter.name, static_cast<int>(parameters_.size()));
    Parameter entry;
    entry.data = &parameter;
    parameters_.push_back(entry);
  }
  for (const AnimatorState& state : bound_->states) {
    StateRuntime runtime;
    runtime.data = &state;
    // Every bind makes new behaviour objects. Missing factories and null results are dropped here,
    // so Call can use each pointer unchecked.
    for (const auto& factory : state.behaviours) {
      if (auto behaviour = factory ? factory() : nullptr) runtime.behaviours.push_back(std::move(behaviour));
    }
    states_.push_back(std::move(runtime));
  }
  // Needs a second pass, since a transition may lead to a state that comes later in the list.
  for (StateRuntime& runtime : states_) {
    for (const AnimatorStateTransition& transition : runtime.data->transitions) {
      const int target = StateIndex(transition.destinationState);
      if (target < 0) {
        WarnOnce("the transition from '" + runtime.data->name + "' leads to the missing state '" +
                 transition.destinationState + "'");
      }
      // A missing target is stored as -1 and not left out, because FindTransition pairs targets
      // and transitions by index. The same holds for anyTargets_.
      runtime.targets.push_back(target);
    }
  }
  for (const AnimatorStateTransition& transition : bound_->anyStateTransitions) {
    const int target = StateIndex(transition.destinationState);
    if (target < 0) WarnOnce("an any-state transition leads to the missing state '" + transition.destinationState + "'");
    anyTargets_.push_back(target);
  }
  ResetRuntime();
}

// Puts the machine back to before its first frame, without calling any exit hook. Parameters
// return to their defaults and a pending Play is dropped. The new serial makes Alive fail for an
// update still on the stack, so that update stops after its current callback.
void Animator::ResetRuntime() {
  for (Parameter& parameter : parameters_) {
    parameter.f = parameter.data->defaultFloat;
    parameter.i = parameter.data->defaultInt;
    parameter.b = parameter.data->defaultBool;
  }
  for (StateRuntime& state : states_) {
    state.time = 0;
    state.includeStart = true;
  }
  current_ = -1;
  next_ = -1;
  transitionElapsed_ = 0;
  transitionDuration_ = 0;
  pending_.reset();
  ++serial_;
}

// Rebuilds even when the controller is already bound, so behaviours are created anew and
// parameters lose their values.
void Animator::Rebind() {
  if (controller) Bind();
}

// Both "Base Layer.Idle" and "Idle" find the state Idle. The first match wins; -1 means none.
int Animator::StateIndex(std::string_view name) const {
  if (name.starts_with(kLayerPrefix)) name.remove_prefix(kLayerPrefix.size());
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].data->name == name) return static_cast<int>(i);
  }
  return -1;
}

int Animator::DefaultIndex() const {
  if (!bound_) return -1;
  const AnimatorState* state = bound_->DefaultState();
  return state ? StateIndex(state->name) : -1;
}

// ---- parameters ----

Animator::Parameter* Animator::FindParameter(std::string_view name, bool warn) {
  // The pointer leads into parameters_ and is good only until the next Bind.
  auto it = parameterIndex_.find(name);
  if (it != parameterIndex_.end()) return &parameters_[it->second];
  if (warn) WarnOnce("parameter '" + std::string(name) + "' does not exist");
  return nullptr;
}

Animator::Parameter* Animator::ParameterFor(std::string_view name, AnimatorControllerParameterType type,
                                            const char* what) {
  if (!Ready()) return nullptr;
  Parameter* parameter = FindParameter(name, true);
  if (!parameter) return nullptr;
  const auto actual = parameter->data->type;
  // A trigger may be read and written as a bool, but not the other way round: SetTrigger on a bool
  // parameter is refused with a warning.
  const bool boolLike = type == AnimatorControllerParameterType::Bool && actual == AnimatorControllerParameterType::Trigger;
  if (actual != type && !boolLike) {
    WarnOnce("parameter '" + std::string(name) + "' is not " + what);
    return nullptr;
  }
  return parameter;
}

// The trigger stays set until a transition that tests it is taken or ResetTrigger clears it.
// Setting it twice before that counts once.
void Animator::SetTrigger(std::string_view name) {
  if (Parameter* p = ParameterFor(name, AnimatorControllerParameterType::Trigger, "a trigger")) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* p = ParameterFor(name, AnimatorControllerParameterType::Trigger, "a trigger")) p->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* p = ParameterFor(name, AnimatorControllerParameterType::Bool, "a bool")) p->b = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Parameter* p = ParameterFor(name, AnimatorControllerParameterType::Int, "an int")) p->i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Parameter* p = ParameterFor(name, AnimatorControllerParameterType::Float, "a float")) p->f = value;
}
bool Animator::GetBool(std::string_view name) {
  Parameter* p = ParameterFor(name, AnimatorControllerParameterType::Bool, "a bool");
  return p && p->b;
}
int Animator::GetInteger(std::string_view name) {
  Parameter* p = ParameterFor(name, AnimatorControllerParameterType::Int, "an int");
  return p ? p->i : 0;
}
float Animator::GetFloat(std::string_view name) {
  Parameter* p = ParameterFor(name, AnimatorControllerParameterType::Float, "a float");
  return p ? p->f : 0.0f;
}
// Asks without a warning, unlike the getters, so it suits optional parameters.
bool Animator::HasParameter(std::string_view name) {
  EnsureBound();
  return FindParameter(name, false) != nullptr;
}

// ---- state queries and play ----

void Animator::Play(std::string_view stateName, int /*layer*/, float normalizedTime) {
  if (!Ready()) return;
  const int index = StateIndex(stateName);
  if (index < 0) {
    WarnOnce("state '" + std::string(stateName) + "' could not be found");
    return;
  }
  // Only noted here and applied at the start of the next Advance; a later call replaces an earlier
  // one. The index stays valid because a rebind clears pending_. A call from a handler does not
  // end the running update, which may still take a transition first.
  pending_ = PendingPlay{index, normalizedTime};
}

AnimatorStateInfo Animator::Info(int index) const {
  AnimatorStateInfo info;
  // An index of -1, as for no next state, gives a default-constructed info.
  if (index < 0 || index >= static_cast<int>(states_.size())) return info;
  const StateRuntime& state = states_[index];
  const AnimatorState& data = *state.data;
  info.name = data.name;
  info.tag = data.tag;
  info.shortNameHash = StringToHash(data.name);
  info.fullPathHash = StringToHash(std::string(kLayerPrefix) + data.name);
  info.tagHash = StringToHash(data.tag);
  info.length = static_cast<float>(data.Length());
  // Not wrapped: a looping state of length 0.5 at time 1.5 reports 3.0.
  info.normalizedTime = static_cast<float>(Normalized(state.time, data.Length()));
  info.speed = data.speed;
  info.loop = data.Loops();
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) {
  EnsureBound();
  if (layerIndex != 0) return {};
  // Before the first Advance no state has been entered, so the default state is reported, even if
  // a Play is waiting.
  return Info(current_ >= 0 ? current_ : DefaultIndex());
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) {
  EnsureBound();
  if (layerIndex != 0) return {};
  return Info(next_);
}

bool Animator::IsInTransition(int layerIndex) const { return layerIndex == 0 && next_ >= 0; }

// ---- the frame ----

bool Animator::Alive(const LiveToken& token) {
  // Looked up through the token because the animator may have been destroyed. Being disabled or
  // having a new serial counts as ended too.
  const Animator* self = token.Get<Animator>();
  return self && self->IsActiveAndEnabled() && self->serial_ == token.serial;
}

bool Animator::Call(int index, Hook hook, const LiveToken& token) {
  // Copied to a list of its own, since a callback that rebinds moves states_ away during the loop.
  // The behaviours themselves live on in retired_.
  std::vector<StateMachineBehaviour*> behaviours;
  for (auto& behaviour : states_[index].behaviours) behaviours.push_back(behaviour.get());
  if (behaviours.empty()) return true;
  // Taken once, so every behaviour gets the same values even if an earlier one changes something.
  const AnimatorStateInfo info = Info(index);
  World& world = World::Current();
  for (StateMachineBehaviour* behaviour : behaviours) {
    switch (hook) {
      case Hook::Enter:
        world.Guard(this, "OnStateEnter", [&] { behaviour->OnStateEnter(*this, info, 0); });
        break;
      case Hook::Update:
        world.Guard(this, "OnStateUpdate", [&] { behaviour->OnStateUpdate(*this, info, 0); });
        break;
      case Hook::Exit:
        world.Guard(this, "OnStateExit", [&] { behaviour->OnStateExit(*this, info, 0); });
        break;
    }
    if (!Alive(token)) return false;
  }
  return true;
}

bool Animator::Enter(int index, float normalizedTime, const LiveToken& token) {
  StateRuntime& state = states_[index];
  // The start is given as a fraction of the length: 0.5 in a state of length 2 starts at 1 second.
  // A value that is not finite means 0.
  state.time = (std::isfinite(normalizedTime) ? normalizedTime : 0.0) * state.data->Length();
  state.includeStart = true;
  return Call(index, Hook::Enter, token);
}

void Animator::Advance(double dt, double unscaledDt) {
  retired_.clear();
  if (!controller) return;
  EnsureBound();
  if (states_.empty()) return;
  // Keeps the controller's states and transitions alive for this whole call, even if a handler
  // replaces the controller.
  const std::shared_ptr<AnimatorController> keep = bound_;
  const LiveToken token{Handle(), this, serial_};
  const double step = (updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDt : dt) * speed;

  if (current_ < 0) {
    // On the first frame a Play made beforehand takes the place of the default state, which is
    // then never entered. The entered state also moves by this frame's step.
    const PendingPlay start = pending_.value_or(PendingPlay{DefaultIndex(), 0.0f});
    pending_.reset();
    if (start.state < 0) return;
    current_ = start.state;
    if (!Enter(current_, start.normalizedTime, token)) return;
  } else if (pending_) {
    if (!ApplyPending(token)) return;
  }
  // No new transition is looked for while one is running; only a Play can cut it short.
  if (next_ >= 0) {
    AdvanceTransition(step, token);
    return;
  }
  double from = 0;
  double to = 0;
  if (!AdvanceState(current_, step, from, to, token)) return;
  if (!Call(current_, Hook::Update, token)) return;
  TakeTransition(from, to, token);
}

bool Animator::ApplyPending(const LiveToken& token) {
  // Copied and cleared before any hook runs, so a Play made inside a hook survives for the next
  // frame.
  const PendingPlay play = *pending_;
  pending_.reset();
  // A time that is not finite means "no time given": a state already running keeps its time,
  // another one starts at 0.
  const bool keepTime = !std::isfinite(play.normalizedTime);
  // Playing the state that already runs only moves its time; neither the exit nor the enter hook
  // is called.
  if (play.state == current_ && next_ < 0) {
    if (!keepTime) {
      states_[current_].time = play.normalizedTime * states_[current_].data->Length();
      states_[current_].includeStart = true;
    }
    return true;
  }
  const int leaving = current_;
  const int arriving = next_;
  // Cleared before the hooks, so they no longer see a transition in progress.
  next_ = -1;
  if (!Call(leaving, Hook::Exit, token)) return false;
  // The state being blended in has had its enter hook, so it is owed an exit unless it is the one
  // asked for.
  if (arriving >= 0 && arriving != play.state && !Call(arriving, Hook::Exit, token)) return false;
  current_ = play.state;
  // Entered when the transition began, so it must not be entered a second time.
  if (arriving == play.state) {
    if (!keepTime) states_[current_].time = play.normalizedTime * states_[current_].data->Length();
    return true;
  }
  return Enter(current_, keepTime ? 0.0f : play.normalizedTime, token);
}

bool Animator::AdvanceState(int index, double step, double& from, double& to, const LiveToken& token) {
  StateRuntime& state = states_[index];
  const AnimatorState& data = *state.data;
  const double length = data.Length();
  const double stateStep = step * data.speed;
  from = Normalized(state.time, length);
  to = from;
  // Returning here leaves includeStart set, so events at the start are still due once time moves.
  if (stateStep == 0) return true;
  const double start = state.time;
  double end = start + stateStep;
  // Without looping, time stops at 0 going backwards but runs past the length going forwards. At
  // time 3 with length 2 the normalised time is 1.5, which lets exit times above 1 be reached.
  if (!data.Loops() && end < 0) end = 0;
  std::vector<const AnimationEvent*> events;
  if (data.clip) {
    // The state decides about looping: if it does not loop, its events are collected as
    // ClampForever whatever the clip's own mode says.
    const WrapMode mode = data.Loops() ? data.clip->wrapMode : WrapMode::ClampForever;
    events = ClipEventScanner::Collect(data.clip->events, length, mode, start, end, state.includeStart);
  }
  // Time and the result in to are settled before the events go out, because after a handler the
  // state may belong to a retired runtime.
  state.time = end;
  state.includeStart = false;
  to = Normalized(end, length);
  // The event pointers and the name belong to the clip, so it is held until all are sent.
  const std::shared_ptr<AnimationClip> clip = data.clip;
  for (const AnimationEvent* event : events) {
    sender_.Send(*GetSceneObject(), *event, clip->Name());
    if (!Alive(token)) return false;
  }
  return true;
}

void Animator::AdvanceTransition(double step, const LiveToken& token) {
  double from = 0;
  double to = 0;
  if (!AdvanceState(current_, step, from, to, token)) return;
  if (!AdvanceState(next_, step, from, to, token)) return;
  if (!Call(current_, Hook::Update, token)) return;
  if (!Call(next_, Hook::Update, token)) return;
  // The absolute step lets a transition finish at negative speed as well. The speeds of the states
  // play no part. With a duration of 0.25 and steps of 0.1 it ends on the third frame, at 0.3.
  transitionElapsed_ += std::abs(step);
  if (transitionElapsed_ < transitionDuration_) return;
  // The old state gets its exit hook only now, after the blend, and is still the current one while
  // the hook runs.
  if (!Call(current_, Hook::Exit, token)) return;
  current_ = next_;
  next_ = -1;
}

void Animator::TakeTransition(double from, double to, const LiveToken& token) {
  int target = -1;
  const AnimatorStateTransition* transition = FindTransition(from, to, target);
  if (!transition) return;
  // Done before the hooks, so a trigger that a hook sets again is kept for a later frame.
  ConsumeTriggers(*transition);
  const float offset = transition->offset;
  // A state has a single runtime with a single time, so it cannot blend with itself; a transition
  // to itself takes the immediate path below whatever its duration.
  if (transition->duration > 0 && target != current_) {
    next_ = target;
    transitionElapsed_ = 0;
    transitionDuration_ = transition->duration;
    Enter(target, offset, token);
    return;
  }
  if (!Call(current_, Hook::Exit, token)) return;
  // Switched between the two hooks: exit still sees the old state as current, enter sees the new
  // one. The new state starts moving in the next frame.
  current_ = target;
  Enter(target, offset, token);
}

// The first match wins, any-state transitions before the state's own, each in controller order.
const AnimatorStateTransition* Animator::FindTransition(double from, double to, int& target) {
  for (size_t i = 0; i < bound_->anyStateTransitions.size(); ++i) {
    const AnimatorStateTransition& transition = bound_->anyStateTransitions[i];
    const int destination = anyTargets_[i];
    // An any-state transition has to have conditions, or it would fire in every frame. Its exit
    // time is not looked at.
    if (destination < 0 || transition.conditions.empty()) continue;
    if (destination == current_ && !transition.canTransitionToSelf) continue;
    if (!ConditionsMet(transition)) continue;
    target = destination;
    return &transition;
  }
  const StateRuntime& state = states_[current_];
  for (size_t i = 0; i < state.data->transitions.size(); ++i) {
    const AnimatorStateTransition& transition = state.data->transitions[i];
    const int destination = state.targets[i];
    // With neither an exit time nor a condition there is nothing to trigger the transition, so it
    // is passed over.
    if (destination < 0 || (!transition.hasExitTime && transition.conditions.empty())) continue;
    if (transition.hasExitTime && !ExitTimeReached(transition, state.data->Loops(), from, to)) continue;
    if (!ConditionsMet(transition)) continue;
    target = destination;
    return &transition;
  }
  return nullptr;
}

// All conditions must hold. An empty list passes, which is what lets a transition with only an
// exit time fire. An unknown parameter or a mode that does not fit its type counts as not met.
bool Animator::ConditionsMet(const AnimatorStateTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions) {
    Parameter* parameter = FindParameter(condition.parameter, true);
    if (!parameter) return false;
    const auto type = parameter->data->type;
    if (!ConditionModeFits(condition.mode, type)) {
      WarnOnce("a condition cannot test parameter '" + condition.parameter + "' of its type");
      return false;
    }
    const double value = type == AnimatorControllerParameterType::Float ? parameter->f : parameter->i;
    bool met = false;
    switch (condition.mode) {
      case AnimatorConditionMode::If:
        met = parameter->b;
        break;
      case AnimatorConditionMode::IfNot:
        met = !parameter->b;
        break;
      case AnimatorConditionMode::Greater:
        met = value > condition.threshold;
        break;
      case AnimatorConditionMode::Less:
        met = value < condition.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // The threshold is cut to a whole number, so 3.0 tests for 3.
        met = parameter->i == static_cast<int>(condition.threshold);
        break;
      case AnimatorConditionMode::NotEqual:
        met = parameter->i != static_cast<int>(condition.threshold);
        break;
    }
    if (!met) return false;
  }
  return true;
}

void Animator::ConsumeTriggers(const AnimatorStateTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions) {
    Parameter* parameter = FindParameter(condition.parameter, false);
    // Only triggers are cleared; bools and numbers tested by the same transition keep their
    // values.
    if (parameter && parameter->data->type == AnimatorControllerParameterType::Trigger) parameter->b = false;
  }
}

// ---- lifecycle ----

void Animator::OnEnable() {
  AnimationService::Get().Add(this);
  // The reset waits until the component is enabled again, so queries in between still report the
  // last state. If the animator is switched off and on inside a callback, the reset's new serial
  // also ends the update that was running.
  if (!resetOnEnable_) return;
  resetOnEnable_ = false;
  ResetRuntime();
}

void Animator::OnDisable() {
  if (AnimationService* service = AnimationService::Find()) service->Remove(this);
  if (!keepAnimatorStateOnDisable) resetOnEnable_ = true;
}

}  // namespace engine
