/*
 * Pairs a callable with an identity, which a bare std::function lacks. The constructor fills both
 * halves, so Event can run the call through Function() and later find the same subscription from a
 * freshly made, equal delegate.
 */
#pragma once
#include <cstring>
#include <functional>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

// A handler bound to a target and one of its member functions; two delegates
// are equal when both the target and the member function are.
template <class... Args>
class Delegate {
 public:
  Delegate() = default;

  template <class T>
  Delegate(T* target, void (T::*method)(Args...))
      : target_(target), methodType_(&typeid(method)), call_([target, method](Args... args) {
          (target->*method)(args...);
        }) {
    static_assert(sizeof(method) <= sizeof(methodBytes_));
    // A member pointer has no conversion to void*, so its bytes are copied; the unused tail stays
    // zero, which lets operator== compare the whole array.
    std::memcpy(methodBytes_, &method, sizeof(method));
    if constexpr (std::is_base_of_v<Object, T>) owner_ = static_cast<const Object*>(target)->Handle();
  }

  void operator()(Args... args) const {
    if (call_) call_(args...);
  }
  explicit operator bool() const { return static_cast<bool>(call_); }
  ObjectHandle Owner() const { return owner_; }
  const std::function<void(Args...)>& Function() const { return call_; }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.target_ == b.target_ && a.methodType_ == b.methodType_ &&
           std::memcmp(a.methodBytes_, b.methodBytes_, sizeof(a.methodBytes_)) == 0;
  }

 private:
  const void* target_ = nullptr;
  const std::type_info* methodType_ = nullptr;
  unsigned char methodBytes_[16] = {};
  // Set only when T derives from Object; Event resolves it before each call, while operator() here
  // does not consult it.
  ObjectHandle owner_;
  std::function<void(Args...)> call_;
};

template <class T, class... Args>
Delegate<Args...> MakeDelegate(T* target, void (T::*method)(Args...)) {
  return Delegate<Args...>(target, method);
}

}  // namespace engine
