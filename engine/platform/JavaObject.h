#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/JavaResult.h"
#include "engine/platform/JavaValue.h"

namespace engine {

class AndroidBridge;
class JavaObject;

// A value that may be passed to a Java call.
template <class A>
concept JavaArgument = std::is_same_v<std::remove_cvref_t<A>, JavaObject> || std::is_same_v<std::remove_cvref_t<A>, JavaValue> ||
                       std::is_arithmetic_v<std::remove_cvref_t<A>> || std::is_convertible_v<A, std::string_view> ||
                       std::is_null_pointer_v<std::remove_cvref_t<A>>;

// A Java object owned by native code. The reference is released when the handle goes (or
// on Dispose), also when the world has ended first. A default handle is Java null.
// Calls name the return type: void, bool, int32_t, int64_t, float, double, std::string or
// JavaObject; any failure, including a return of the wrong type, is logged and reported.
class JavaObject {
 public:
  JavaObject() = default;
  ~JavaObject() { Dispose(); }
  JavaObject(JavaObject&& other) noexcept;
  JavaObject& operator=(JavaObject&& other) noexcept;
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;

  // `new className(args...)` on the current world's bridge.
  template <class... A>
  static JavaResult<JavaObject> New(const std::string& className, A&&... args) {
    return NewWith(className, {ToValue(std::forward<A>(args))...});
  }
  static JavaResult<JavaObject> NewWith(const std::string& className, const std::vector<JavaValue>& args);
  // The activity the game runs in.
  static JavaResult<JavaObject> CurrentActivity();

  bool IsNull() const { return !ref_; }
  explicit operator bool() const { return !IsNull(); }
  JavaRef Ref() const { return ref_; }
  // The object's Java class name; empty for null or a released object.
  std::string ClassName() const;

  template <class R = void, class... A>
  JavaResult<R> Call(const std::string& method, A&&... args) {
    return CallWith<R>(method, {ToValue(std::forward<A>(args))...});
  }
  template <class R = void>
  JavaResult<R> CallWith(const std::string& method, const std::vector<JavaValue>& args) {
    return Convert<R>(LiveBridge(), CallValue(method, args), method);
  }
  template <class R>
  JavaResult<R> Get(const std::string& field) {
    return Convert<R>(LiveBridge(), GetValue(field), field);
  }

  void Dispose();

  // Conversion of arguments and replies, shared with JavaClass.
  template <class A>
  static JavaValue ToValue(A&& arg);
  // A reply of `bridge` as R; an object in it is adopted, or released when R is no object.
  template <class R>
  static JavaResult<R> Convert(AndroidBridge* bridge, JavaReply reply, const std::string& member);
  // Takes ownership of a reference handed out by `bridge`.
  static JavaObject Adopt(AndroidBridge& bridge, JavaRef ref);

 private:
  JavaReply CallValue(const std::string& method, const std::vector<JavaValue>& args);
  JavaReply GetValue(const std::string& field);
  AndroidBridge* LiveBridge() const;
  JavaReply NullFailure(const std::string& what) const;
  static void Drop(AndroidBridge* bridge, const JavaValue& value);
  static std::string Mismatch(AndroidBridge* bridge, const JavaValue& value, const char* wanted,
                              const std::string& member);

  JavaRef ref_;
  std::weak_ptr<AndroidBridge*> bridge_;
};

template <class A>
JavaValue JavaObject::ToValue(A&& arg) {
  using T = std::remove_cvref_t<A>;
  static_assert(JavaArgument<A>, "not a value that can be passed to Java");
  if constexpr (std::is_same_v<T, JavaObject>) return arg.Ref();
  else if constexpr (std::is_same_v<T, JavaValue>) return arg;
  else if constexpr (std::is_null_pointer_v<T>) return std::monostate{};
  else if constexpr (std::is_same_v<T, bool>) return arg;
  else if constexpr (std::is_floating_point_v<T>) {
    if constexpr (sizeof(T) <= sizeof(float)) return static_cast<float>(arg);
    else return static_cast<double>(arg);
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (sizeof(T) <= sizeof(std::int32_t)) return static_cast<std::int32_t>(arg);
    else return static_cast<std::int64_t>(arg);
  } else return std::string(std::string_view(arg));
}

template <class R>
JavaResult<R> JavaObject::Convert(AndroidBridge* bridge, JavaReply reply, const std::string& member) {
  if (!reply) return JavaResult<R>::Failure(std::move(reply.error));
  JavaValue& value = reply.value;
  if constexpr (std::is_void_v<R>) {
    Drop(bridge, value);
    return {};
  } else if constexpr (std::is_same_v<R, JavaObject>) {
    if (std::holds_alternative<std::monostate>(value)) return JavaObject();
    if (auto* ref = std::get_if<JavaRef>(&value); ref && bridge) return Adopt(*bridge, *ref);
    return JavaResult<R>::Failure(Mismatch(bridge, value, "Object", member));
  } else {
    if constexpr (std::is_same_v<R, std::string>) {
      if (std::holds_alternative<std::monostate>(value)) return std::string();
    }
    if (auto* typed = std::get_if<R>(&value)) return std::move(*typed);
    return JavaResult<R>::Failure(Mismatch(bridge, value, JavaTypeName(JavaValue(R{})), member));
  }
}

}  // namespace engine
