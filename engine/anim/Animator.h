#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/ClipEventSender.h"
#include "engine/anim/LiveToken.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

// Runs an animator controller: parameters, the current state, transitions and
// state behaviours, once per frame in the animation phase. Clip events of the
// playing states reach the components of this object as messages.
//
// Each frame: a pending Play is applied; the state (and, during a transition,
// the state it goes to) advances by frame time x speed x state speed; then the
// first transition that holds is taken, any-state transitions first. A
// transition without duration exits the old state and enters the new one at
// once; one with a duration enters the new state now and exits the old one when
// it ends. A missing state or parameter is reported once per name.
//
// Disabling the animator (or its object) resets it to the default state and
// the parameters to their defaults when it is enabled again, unless
// keepAnimatorStateOnDisable is set.
class Animator : public Component {
  ENGINE_TYPE(Animator, Component)
 public:
  // Play's normalised time for "from the start, unless the state plays already".
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  std::shared_ptr<AnimatorController> controller;
  float speed = 1.0f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool keepAnimatorStateOnDisable = false;

  static void Reflect(Fields<Animator>& f) {
    f.Add("controller", &Animator::controller)
        .Add("speed", &Animator::speed)
        .Add("updateMode", &Animator::updateMode)
        .Add("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable)
        .Method("Play", &Animator::PlayMessage)
        .Method("SetTrigger", &Animator::SetTriggerMessage);
  }

  Animator();
  ~Animator() override;

  // Takes a controller: fresh parameters, behaviours and the default state.
  void SetController(std::shared_ptr<AnimatorController> newController);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name);
  int GetInteger(std::string_view name);
  float GetFloat(std::string_view name);
  bool HasParameter(std::string_view name);

  // Goes to `stateName` in this frame's animation update (the next one when
  // called from inside it). With kKeepTime a state that already plays goes on.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0);
  AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex = 0);
  bool IsInTransition(int layerIndex = 0) const;

  // Back to the default state and parameters, with new behaviours.
  void Rebind();

  template <class T>
  T* GetBehaviour();
  template <class T>
  std::vector<T*> GetBehaviours();

  static int StringToHash(std::string_view name);

  // One frame; called by the animation service.
  void Advance(double dt, double unscaledDt);

  void OnEnable() override;
  void OnDisable() override;
  bool IsBehaviour() const override { return false; }

 private:
  struct Parameter {
    const AnimatorControllerParameter* data = nullptr;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct StateRuntime {
    const AnimatorState* data = nullptr;
    double time = 0;
    bool includeStart = true;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    std::vector<int> targets;  // destination index per transition, -1 when missing
  };
  struct PendingPlay {
    int state;
    float normalizedTime;
  };
  enum class Hook { Enter, Update, Exit };

  // For scene events, which name the state or the trigger.
  void PlayMessage(std::string stateName) { Play(stateName); }
  void SetTriggerMessage(std::string name) { SetTrigger(name); }
  bool Ready();
  void EnsureBound();
  void Bind();
  void ResetRuntime();
  int StateIndex(std::string_view name) const;
  int DefaultIndex() const;
  Parameter* FindParameter(std::string_view name, bool warn);
  Parameter* ParameterFor(std::string_view name, AnimatorControllerParameterType type, const char* what);
  AnimatorStateInfo Info(int index) const;

  // Static: after a callback ran, this animator may be gone.
  static bool Alive(const LiveToken& token);
  bool Call(int index, Hook hook, const LiveToken& token);
  bool Enter(int index, float normalizedTime, const LiveToken& token);
  bool ApplyPending(const LiveToken& token);
  bool AdvanceState(int index, double step, double& from, double& to, const LiveToken& token);
  void AdvanceTransition(double step, const LiveToken& token);
  void TakeTransition(double from, double to, const LiveToken& token);
  const AnimatorStateTransition* FindTransition(double from, double to, int& target);
  bool ConditionsMet(const AnimatorStateTransition& transition);
  void ConsumeTriggers(const AnimatorStateTransition& transition);
  void WarnOnce(const std::string& message);

  std::shared_ptr<AnimatorController> bound_;
  std::vector<Parameter> parameters_;
  std::map<std::string, int, std::less<>> parameterIndex_;
  std::vector<StateRuntime> states_;
  std::vector<int> anyTargets_;
  // Runtime of a controller replaced from inside a callback, freed at the next update.
  std::vector<std::vector<StateRuntime>> retired_;
  int current_ = -1;
  int next_ = -1;
  double transitionElapsed_ = 0;
  double transitionDuration_ = 0;
  std::optional<PendingPlay> pending_;
  bool resetOnEnable_ = false;
  uint64_t serial_ = 0;  // bumped whenever the runtime is rebuilt or reset
  ClipEventSender sender_;
  std::set<std::string, std::less<>> warned_;
};

template <class T>
T* Animator::GetBehaviour() {
  EnsureBound();
  for (auto& state : states_) {
    for (auto& behaviour : state.behaviours) {
      if (auto* typed = dynamic_cast<T*>(behaviour.get())) return typed;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> Animator::GetBehaviours() {
  EnsureBound();
  std::vector<T*> result;
  for (auto& state : states_) {
    for (auto& behaviour : state.behaviours) {
      if (auto* typed = dynamic_cast<T*>(behaviour.get())) result.push_back(typed);
    }
  }
  return result;
}

}  // namespace engine
