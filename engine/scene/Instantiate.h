#pragma once
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;
class TemplateRef;

// Clones an object tree through the reflection tables; references that point
// inside the clone are remapped to the copies. The clone's components wake up
// after every field is copied.
SceneObject* Instantiate(SceneObject* original, Transform* parent = nullptr, bool instantiateInWorldSpace = false);
SceneObject* Instantiate(SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

// Clones a template's prototype; null (the failure logged) when it cannot be loaded.
SceneObject* Instantiate(const TemplateRef& ref, Transform* parent = nullptr, bool instantiateInWorldSpace = false);

// Clones the component's object and returns the copy's matching component.
template <class T>
T* Instantiate(T* component, Transform* parent = nullptr, bool instantiateInWorldSpace = false) {
  if (!component) return nullptr;
  SceneObject* original = component->GetSceneObject();
  auto components = original->template GetComponents<T>();
  size_t index = 0;
  while (index < components.size() && components[index] != component) ++index;
  SceneObject* clone = Instantiate(original, parent, instantiateInWorldSpace);
  if (!clone) return nullptr;
  auto copies = clone->template GetComponents<T>();
  return index < copies.size() ? copies[index] : nullptr;
}

}  // namespace engine
