#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/ScopedConnection.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;

// Behaviour attached to a scene object. The world calls the hooks in its frame order.
class Component : public Object {
 public:
  static const TypeInfo& StaticType();
  const TypeInfo& GetTypeInfo() const override;

  Component();
  ~Component() override;

  SceneObject* GetSceneObject() const { return owner_; }
  Transform* GetTransform() const;
  const std::string& Name() const override;
  void SetName(std::string name) override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Routines stop when the component is destroyed or its object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // A subscription handed here ends when this component is destroyed.
  void BindToLifetime(ScopedConnection connection) { connections_.push_back(std::move(connection)); }
  // Subscribes `handler` to `event` until this component is destroyed; it never runs after that.
  template <class... Args, class F>
  void Listen(Event<Args...>& event, F&& handler) {
    BindToLifetime(event.Connect(this, std::function<void(Args...)>(std::forward<F>(handler))));
  }

  // Delayed calls of a reflected method by name, on scaled time.
  void Invoke(std::string_view method, float seconds);
  void InvokeRepeating(std::string_view method, float seconds, float repeatRate);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;

  // Calls the reflected method `method` if this type has it; true when called.
  bool ReceiveMessage(std::string_view method, const MessageArg& arg = {});

  bool HasStarted() const { return started_; }
  bool HasAwoken() const { return awoken_; }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnPostRender() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  // Whether the world should call Update/LateUpdate/FixedUpdate on this type at all.
  virtual bool IsBehaviour() const { return true; }

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool inStartQueue_ = false;
  // The owner's ActiveInHierarchy, kept here by the owner so the frame's passes read one object.
  bool ownerActive_ = false;
  size_t behaviourSlot_ = static_cast<size_t>(-1);  // index in the world's behaviour list, if listed
  // Index in the world's list of each hook pass (Update, LateUpdate, FixedUpdate), if listed.
  uint32_t hookSlot_[3] = {kNoSlot, kNoSlot, kNoSlot};
  static constexpr uint32_t kNoSlot = static_cast<uint32_t>(-1);
  std::vector<ScopedConnection> connections_;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return owner_ ? owner_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace engine
