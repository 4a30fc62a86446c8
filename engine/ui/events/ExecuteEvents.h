#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"

namespace engine {

// Finds and calls the components of an object that implement a handler interface. Only
// active and enabled components take part; what a handler throws is logged, not passed on.
class ExecuteEvents {
 public:
  template <class Handler>
  static std::vector<Handler*> Handlers(SceneObject* object) {
    std::vector<Handler*> result;
    if (!object || !object->ActiveInHierarchy()) return result;
    for (Component* c : object->Components()) {
      if (!c->IsActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<Handler*>(c)) result.push_back(h);
    }
    return result;
  }

  template <class Handler>
  static bool CanHandle(SceneObject* object) {
    return !Handlers<Handler>(object).empty();
  }

  // The object itself or its nearest ancestor that handles the event; none when no one does.
  template <class Handler>
  static SceneObject* GetEventHandler(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->Parent()) {
      if (CanHandle<Handler>(o)) return o;
    }
    return nullptr;
  }

  // Calls `call(handler)` on each handler of the object; true when there was one.
  template <class Handler, class F>
  static bool Execute(SceneObject* object, F&& call) {
    std::vector<ObjectHandle> handles;
    for (Handler* h : Handlers<Handler>(object)) handles.push_back(dynamic_cast<Component*>(h)->Handle());
    if (handles.empty()) return false;
    World* world = World::TryCurrent();
    for (ObjectHandle handle : handles) {
      auto* component = static_cast<Component*>(Object::Resolve(handle));
      if (!component || !component->IsActiveAndEnabled()) continue;
      auto* handler = dynamic_cast<Handler*>(component);
      if (!handler || !world) continue;
      world->Guard(component, "UI event", [&] { call(*handler); });
    }
    return true;
  }

  // Executes on the first of the object and its ancestors that handles the event.
  template <class Handler, class F>
  static SceneObject* ExecuteHierarchy(SceneObject* object, F&& call) {
    SceneObject* target = GetEventHandler<Handler>(object);
    if (target) Execute<Handler>(target, call);
    return target;
  }
};

}  // namespace engine
