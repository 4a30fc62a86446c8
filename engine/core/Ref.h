#pragma once
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Raised by `->` on a Ref whose target is gone; the frame loop catches it at the
// callback boundary, logs it and skips the rest of that callback.
class DeadRefError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A weak, generation-checked handle to an Object. A destroyed target reads as none.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (!target) return;
    if constexpr (std::is_base_of_v<Object, T>) {
      handle_ = static_cast<const Object*>(target)->Handle();
    } else if (auto* object = dynamic_cast<const Object*>(target)) {
      handle_ = object->Handle();
    }
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const {
    Object* object = Object::Resolve(handle_);
    if (!object) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(object);
    } else {
      return dynamic_cast<T*>(object);
    }
  }
  T* operator->() const {
    T* target = Get();
    if (!target) throw DeadRefError("Reference to a destroyed or missing object");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectHandle Handle() const { return handle_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  ObjectHandle handle_;
};

}  // namespace engine
