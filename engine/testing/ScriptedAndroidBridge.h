#pragma once
#include <string>
#include <vector>

#include "engine/platform/AndroidBridge.h"

namespace engine {

// Scripts the current world's Android bridge for a test: register classes with fields and
// methods, and read back every call that reached the bridge. It starts from the headless
// classes or from none, and makes the bridge available whatever the platform.
class ScriptedAndroidBridge {
 public:
  enum class Start { WithHeadlessClasses, Empty };

  explicit ScriptedAndroidBridge(Start start = Start::WithHeadlessClasses);
  ~ScriptedAndroidBridge();
  ScriptedAndroidBridge(const ScriptedAndroidBridge&) = delete;
  ScriptedAndroidBridge& operator=(const ScriptedAndroidBridge&) = delete;

  AndroidBridge& Bridge() { return bridge_; }

  // Defines (or replaces) a class; add members on the result.
  JavaClassDefinition& Register(const std::string& className) { return bridge_.DefineClass(className); }
  void Remove(const std::string& className) { bridge_.RemoveClass(className); }
  // A current activity of the given class (defined when missing); empty removes it.
  void SetCurrentActivity(const std::string& className);

  const std::vector<JavaCallRecord>& Calls() const { return bridge_.Calls(); }
  // Each call as Java text: "java.util.Locale.getDefault()", "java.util.Locale#toString()".
  std::vector<std::string> CallTexts() const;
  int CountCalls(const std::string& member) const;
  void ClearCalls() { bridge_.ClearCalls(); }

  // Object references handed out and not yet released.
  std::size_t LiveReferences() const { return bridge_.LiveReferences(); }

 private:
  AndroidBridge& bridge_;
  std::weak_ptr<AndroidBridge*> lifetime_;
};

}  // namespace engine
