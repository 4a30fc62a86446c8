#include "engine/platform/JavaObject.h"

#include "engine/platform/AndroidBridge.h"

namespace engine {

JavaObject::JavaObject(JavaObject&& other) noexcept
    : ref_(std::exchange(other.ref_, {})), bridge_(std::move(other.bridge_)) {}

JavaObject& JavaObject::operator=(JavaObject&& other) noexcept {
  if (this != &other) {
    Dispose();
    ref_ = std::exchange(other.ref_, {});
    bridge_ = std::move(other.bridge_);
  }
  return *this;
}

JavaObject JavaObject::Adopt(AndroidBridge& bridge, JavaRef ref) {
  JavaObject object;
  object.ref_ = ref;
  object.bridge_ = bridge.Lifetime();
  return object;
}

JavaResult<JavaObject> JavaObject::NewWith(const std::string& className, const std::vector<JavaValue>& args) {
  AndroidBridge& bridge = AndroidBridge::Current();
  return Convert<JavaObject>(&bridge, bridge.New(className, args), "new " + className);
}

JavaResult<JavaObject> JavaObject::CurrentActivity() {
  AndroidBridge& bridge = AndroidBridge::Current();
  return Convert<JavaObject>(&bridge, bridge.CurrentActivity(), "currentActivity");
}

std::string JavaObject::ClassName() const {
  AndroidBridge* bridge = LiveBridge();
  auto instance = bridge ? bridge->Resolve(ref_) : nullptr;
  return instance ? instance->className : std::string();
}

void JavaObject::Dispose() {
  if (AndroidBridge* bridge = LiveBridge()) bridge->Release(ref_);
  ref_ = {};
  bridge_.reset();
}

JavaReply JavaObject::CallValue(const std::string& method, const std::vector<JavaValue>& args) {
  if (AndroidBridge* bridge = LiveBridge()) return bridge->Call(ref_, method, args);
  return NullFailure("call of \"" + method + "\"");
}

JavaReply JavaObject::GetValue(const std::string& field) {
  if (AndroidBridge* bridge = LiveBridge()) return bridge->Get(ref_, field);
  return NullFailure("read of field \"" + field + "\"");
}

JavaReply JavaObject::NullFailure(const std::string& what) const {
  std::string error = "java.lang.NullPointerException: " + what + " on a null object";
  AndroidBridge::ReportError(error);
  return JavaReply::Failure(std::move(error));
}

AndroidBridge* JavaObject::LiveBridge() const {
  if (!ref_) return nullptr;
  auto bridge = bridge_.lock();
  return bridge ? *bridge : nullptr;
}

void JavaObject::Drop(AndroidBridge* bridge, const JavaValue& value) {
  if (const auto* ref = std::get_if<JavaRef>(&value); ref && bridge) bridge->Release(*ref);
}

std::string JavaObject::Mismatch(AndroidBridge* bridge, const JavaValue& value, const char* wanted,
                                 const std::string& member) {
  Drop(bridge, value);
  std::string error = std::string("java.lang.ClassCastException: ") + member + " gave " + JavaTypeName(value) +
                      " where " + wanted + " was asked for";
  AndroidBridge::ReportError(error);
  return error;
}

}  // namespace engine
