#pragma once
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

namespace QZ::Base {

// One subscriber of a callback list or bus event: a receiver's member function, a free function or any
// other callable. Member and free-function callbacks compare equal to every callback built from the
// same receiver and function, which is how callers take them off again; other callables are equal only
// to copies of themselves. A receiver that is an engine object is tracked, so a callback whose receiver
// has been destroyed is never called.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <class T, class... P>
    requires(sizeof...(P) == sizeof...(Args) && std::is_invocable_v<void (T::*)(P...), T*, const Args&...>)
  Callback(T* receiver, void (T::*method)(P...)) {
    BindMember(receiver, method);
  }
  template <class T, class... P>
    requires(sizeof...(P) == sizeof...(Args) && std::is_invocable_v<void (T::*)(P...) const, const T*, const Args&...>)
  Callback(const T* receiver, void (T::*method)(P...) const) {
    BindMember(receiver, method);
  }

  template <class... P>
    requires(sizeof...(P) == sizeof...(Args) && std::is_invocable_v<void (*)(P...), const Args&...>)
  Callback(void (*function)(P...)) {
    if (!function) return;
    kind_ = Kind::Keyed;
    StoreKey(function);
    call_ = [function](const Args&... args) { function(args...); };
  }

  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Callback> && !std::is_pointer_v<std::decay_t<F>> &&
             std::is_invocable_v<std::decay_t<F>&, const Args&...>)
  Callback(F&& callable) : Callback(nullptr, std::forward<F>(callable)) {}

  // A callable acting for `receiver`: skipped once that object is destroyed.
  template <class F>
    requires(!std::is_pointer_v<std::decay_t<F>> && std::is_invocable_v<std::decay_t<F>&, const Args&...>)
  Callback(const engine::Object* receiver, F&& callable) {
    kind_ = Kind::Unique;
    id_ = NextId();
    if (receiver) receiverHandle_ = receiver->Handle();
    call_ = [fn = std::forward<F>(callable)](const Args&... args) mutable { fn(args...); };
  }

  void operator()(const Args&... args) const {
    if (call_ && !ReceiverGone()) call_(args...);
  }
  explicit operator bool() const { return static_cast<bool>(call_); }

  // Bound to an engine object (a component or scene object).
  bool HasReceiverObject() const { return !receiverHandle_.IsNone(); }
  // Bound to an engine object that has been destroyed.
  bool ReceiverGone() const { return HasReceiverObject() && !engine::Object::Resolve(receiverHandle_); }

  friend bool operator==(const Callback& a, const Callback& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
      case Kind::None: return true;
      case Kind::Unique: return a.id_ == b.id_;
      case Kind::Keyed:
        return a.receiver_ == b.receiver_ && *a.keyType_ == *b.keyType_ &&
               std::memcmp(a.keyBytes_, b.keyBytes_, sizeof(a.keyBytes_)) == 0;
    }
    return false;
  }

 private:
  enum class Kind { None, Keyed, Unique };

  template <class T, class M>
  void BindMember(T* receiver, M method) {
    if (!receiver || !method) return;
    kind_ = Kind::Keyed;
    receiver_ = receiver;
    StoreKey(method);
    if constexpr (std::is_base_of_v<engine::Object, std::remove_const_t<T>>) {
      receiverHandle_ = static_cast<const engine::Object*>(receiver)->Handle();
    }
    call_ = [receiver, method](const Args&... args) { (receiver->*method)(args...); };
  }

  template <class K>
  void StoreKey(K key) {
    static_assert(sizeof(K) <= sizeof(keyBytes_));
    keyType_ = &typeid(K);
    std::memcpy(keyBytes_, &key, sizeof(K));
  }

  static uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
  }

  Kind kind_ = Kind::None;
  const void* receiver_ = nullptr;
  const std::type_info* keyType_ = &typeid(void);
  unsigned char keyBytes_[16] = {};
  uint64_t id_ = 0;
  engine::ObjectHandle receiverHandle_;
  std::function<void(const Args&...)> call_;
};

}  // namespace QZ::Base
