#include "engine/platform/JavaClass.h"

#include "engine/platform/AndroidBridge.h"

namespace engine {
namespace {

JavaReply NoWorld() {
  std::string error = "java.lang.IllegalStateException: no Java runtime outside a running world";
  AndroidBridge::ReportError(error);
  return JavaReply::Failure(std::move(error));
}

}  // namespace

JavaClass::JavaClass(std::string name) : name_(std::move(name)) {
  // A class made before any world exists (a static of game code) is looked up at first use.
  AndroidBridge* bridge = Bridge();
  if (!bridge || !bridge->Available() || bridge->HasClass(name_)) return;
  AndroidBridge::ReportError("java.lang.ClassNotFoundException: " + name_);
}

bool JavaClass::Exists() const {
  AndroidBridge* bridge = Bridge();
  return bridge && bridge->Available() && bridge->HasClass(name_);
}

AndroidBridge* JavaClass::Bridge() { return World::TryCurrent() ? &AndroidBridge::Current() : nullptr; }

JavaReply JavaClass::CallStaticValue(AndroidBridge* bridge, const std::string& method,
                                     const std::vector<JavaValue>& args) const {
  return bridge ? bridge->CallStatic(name_, method, args) : NoWorld();
}

JavaReply JavaClass::GetStaticValue(AndroidBridge* bridge, const std::string& field) const {
  return bridge ? bridge->GetStatic(name_, field) : NoWorld();
}

}  // namespace engine
