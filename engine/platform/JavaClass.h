#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/JavaObject.h"

namespace engine {

// A Java class reached by name. Making one for a class the device lacks logs the
// ClassNotFoundException; every later use fails the same way, so a caller picks its
// fallback from the result. It holds no Java state and may outlive a world: each use goes
// to the current world's bridge.
class JavaClass {
 public:
  explicit JavaClass(std::string name);

  const std::string& Name() const { return name_; }
  // Whether the current world's bridge knows the class.
  bool Exists() const;

  template <class R = void, class... A>
  JavaResult<R> CallStatic(const std::string& method, A&&... args) const {
    return CallStaticWith<R>(method, {JavaObject::ToValue(std::forward<A>(args))...});
  }
  template <class R = void>
  JavaResult<R> CallStaticWith(const std::string& method, const std::vector<JavaValue>& args) const {
    AndroidBridge* bridge = Bridge();
    return JavaObject::Convert<R>(bridge, CallStaticValue(bridge, method, args), method);
  }
  template <class R>
  JavaResult<R> GetStatic(const std::string& field) const {
    AndroidBridge* bridge = Bridge();
    return JavaObject::Convert<R>(bridge, GetStaticValue(bridge, field), field);
  }

 private:
  static AndroidBridge* Bridge();
  JavaReply CallStaticValue(AndroidBridge* bridge, const std::string& method, const std::vector<JavaValue>& args) const;
  JavaReply GetStaticValue(AndroidBridge* bridge, const std::string& field) const;

  std::string name_;
};

}  // namespace engine
