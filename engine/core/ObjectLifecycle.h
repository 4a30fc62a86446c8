#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GuardedCall.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;
class SceneObject;
class Component;

// The object model's lifecycle plumbing: what objects, components and transforms ask of the world
// that owns them (attach, activation, build brackets, scene roots, routines, destroys). The world
// implements it; game code reaches none of it, only the friends below and a BuildBracket.
class ObjectLifecycle {
 public:
  // The lifecycle of the current world; null when none is alive.
  static ObjectLifecycle* Current();

 protected:
  ObjectLifecycle() = default;
  virtual ~ObjectLifecycle() = default;
  ObjectLifecycle(const ObjectLifecycle&) = delete;
  ObjectLifecycle& operator=(const ObjectLifecycle&) = delete;
  static void SetCurrent(ObjectLifecycle* lifecycle);

 private:
  friend class Object;
  friend class SceneObject;
  friend class Component;
  friend class Transform;
  friend class BuildBracket;

  virtual SceneObject* CreateObject(std::string name, int scene) = 0;
  // The scene new objects go to (the active scene, or the prototype scene while templates build).
  virtual int CreationScene() = 0;
  virtual void ScheduleDestroy(Object* object, float delay) = 0;
  virtual void DestroyNow(Object* object) = 0;

  virtual void BeginBuild() = 0;
  virtual void EndBuild() = 0;
  // False when the component destroyed itself (or its object) while waking.
  virtual bool OnComponentAttached(Component* component) = 0;
  virtual void OnObjectActivated(SceneObject* object) = 0;
  virtual void OnObjectDeactivated(SceneObject* object) = 0;
  virtual void OnComponentEnabledChanged(Component* component) = 0;
  // Ordered root objects of a scene.
  virtual std::vector<SceneObject*>& RootsOf(int scene) = 0;

  virtual RoutineHandle StartRoutine(Component* owner, Routine routine) = 0;
  virtual void StopRoutine(RoutineHandle handle) = 0;
  virtual void StopAllRoutines(const Component* owner) = 0;
  virtual void Invoke(Component* owner, std::string method, double delay, double repeatRate) = 0;
  virtual void CancelInvoke(const Component* owner, std::string_view method) = 0;
  virtual bool IsInvoking(const Component* owner, std::string_view method) const = 0;

  // Handles of the loaded scenes in search order (the persistent scene last).
  virtual std::vector<int> SearchOrder() = 0;
  virtual void LogCallbackException(Component* component, const char* what, const char* message) = 0;
  // Runs a component callback, logging anything it throws.
  template <class F>
  void Guard(Component* component, const char* what, F&& call) {
    GuardedCall(std::forward<F>(call),
                [&](const std::string& message) { LogCallbackException(component, what, message.c_str()); });
  }
};

// A build bracket of the current world: what is made inside wakes (Awake, OnEnable) when the
// outermost bracket ends, as a scene or template build does. Brackets nest.
class BuildBracket {
 public:
  BuildBracket();
  ~BuildBracket();
  BuildBracket(const BuildBracket&) = delete;
  BuildBracket& operator=(const BuildBracket&) = delete;
  // Ends the bracket before the scope does.
  void End();

 private:
  ObjectLifecycle* lifecycle_;
};

}  // namespace engine
