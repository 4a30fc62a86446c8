#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"

namespace engine {

// The kept-across-scenes service objects (a root, a fetcher, a request runner ...): one per
// world, made on first access on a persistent object of its own named after the type. The world
// holds it weakly, so once its object is destroyed the next access makes a fresh one.
template <class T>
class PersistentSingleton {
 public:
  // `prepare` runs on the new object before T is added (companions T's Awake expects);
  // `init` runs once T is stored, so whatever it starts can already reach the instance.
  template <class Prepare, class Init>
  static T* Instance(std::string_view name, Prepare&& prepare, Init&& init) {
    World* world = World::TryCurrent();
    if (!world) return nullptr;
    Slot& slot = world->Service<Slot>();
    if (T* live = slot.instance.Get()) return live;
    SceneObject* object = SceneObject::Create(std::string(name));
    world->DontDestroyOnLoad(object);
    std::forward<Prepare>(prepare)(*object);
    slot.creating = true;
    T* made = object->AddComponent<T>();
    slot.creating = false;
    // T's Awake may already have claimed the place.
    if (!slot.instance) slot.instance = made;
    T* instance = slot.instance.Get();
    if (instance == made) std::forward<Init>(init)(*made);
    return instance;
  }
  template <class Init>
  static T* Instance(std::string_view name, Init&& init) {
    return Instance(name, [](SceneObject&) {}, std::forward<Init>(init));
  }
  static T* Instance(std::string_view name) {
    return Instance(name, [](SceneObject&) {}, [](T&) {});
  }

  // The live instance, without making one.
  static T* Existing() {
    World* world = World::TryCurrent();
    Slot* slot = world ? world->FindService<Slot>() : nullptr;
    return slot ? slot->instance.Get() : nullptr;
  }
  // True while Instance adds the component: its Awake knows it is the one being made.
  static bool Creating() {
    World* world = World::TryCurrent();
    Slot* slot = world ? world->FindService<Slot>() : nullptr;
    return slot && slot->creating;
  }
  // A T made another way (placed in a scene) takes the place when none is live.
  static bool Claim(T* candidate) {
    World* world = World::TryCurrent();
    if (!world || !candidate) return false;
    Slot& slot = world->Service<Slot>();
    if (slot.instance) return slot.instance.Get() == candidate;
    slot.instance = candidate;
    return true;
  }
  // Gives the place up early (from OnDestroy or OnDisable), only if `instance` holds it.
  static void Forget(const T* instance) {
    World* world = World::TryCurrent();
    Slot* slot = world ? world->FindService<Slot>() : nullptr;
    if (slot && slot->instance.Get() == instance) slot->instance = nullptr;
  }

 private:
  struct Slot : WorldService {
    Ref<T> instance;
    bool creating = false;
  };
};

}  // namespace engine
