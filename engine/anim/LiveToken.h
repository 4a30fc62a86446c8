#pragma once
#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

// Taken before a player calls out to game code (messages, state behaviours).
// Afterwards it tells whether the player still exists, without touching it if
// not, and whether it was rebuilt meanwhile (its serial moved on).
struct LiveToken {
  ObjectHandle handle;
  const Object* object = nullptr;
  uint64_t serial = 0;

  // The player when it is still alive; null once it has been destroyed.
  template <class T>
  T* Get() const {
    Object* now = Object::Resolve(handle);
    return now && now == object ? static_cast<T*>(now) : nullptr;
  }
};

}  // namespace engine
