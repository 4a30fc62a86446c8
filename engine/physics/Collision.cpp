/*
 * Gives range-checked access to a collision's contacts, and finds its object and transform through
 * the collider, or null without one.
 */
#include "engine/physics/Collision.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace engine {

ContactPoint Collision::GetContact(int index) const {
  if (index < 0 || index >= ContactCount()) {
    Log::Error("Collision.GetContact: index " + std::to_string(index) + " is out of range");
    // A bad index yields an empty contact after the log entry.
    return {};
  }
  return contacts[static_cast<size_t>(index)];
}

SceneObject* Collision::GetSceneObject() const { return collider ? collider->GetSceneObject() : nullptr; }
Transform* Collision::GetTransform() const { return collider ? collider->GetTransform() : nullptr; }

}  // namespace engine
