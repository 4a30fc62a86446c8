#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/loop/World.h"
#include "engine/platform/JavaCallRecord.h"
#include "engine/platform/JavaClassDefinition.h"
#include "engine/platform/JavaInstance.h"
#include "engine/platform/JavaResult.h"

namespace engine {

// The Java side of the run: the classes that can be reached by name, the objects handed
// out to native code and the current activity. Native code talks to it through JavaClass
// and JavaObject. A headless run knows the few Android classes the system asks for; a
// class it does not know fails as a missing class does on a device, so callers fall back.
// Each failure is logged once, where it happens. Main thread only.
class AndroidBridge : public WorldService {
 public:
  AndroidBridge();
  ~AndroidBridge() override;

  static AndroidBridge& Current();

  // Java exists only on Android; elsewhere every operation fails.
  bool Available() const { return available_; }
  void SetAvailable(bool available) { available_ = available; }

  // Defines (or replaces) a class and returns it for adding members.
  JavaClassDefinition& DefineClass(const std::string& name);
  void RemoveClass(const std::string& name);
  void RemoveAllClasses();
  bool HasClass(const std::string& name) const;

  // The activity the game runs in; none makes CurrentActivity fail.
  void SetCurrentActivity(std::shared_ptr<JavaInstance> activity) { activity_ = std::move(activity); }
  const std::shared_ptr<JavaInstance>& CurrentActivityInstance() const { return activity_; }

  // Operations; an object in a reply is a reference the caller must release.
  JavaReply GetStatic(const std::string& className, const std::string& field);
  JavaReply CallStatic(const std::string& className, const std::string& method, const std::vector<JavaValue>& args);
  JavaReply Get(JavaRef target, const std::string& field);
  JavaReply Call(JavaRef target, const std::string& method, const std::vector<JavaValue>& args);
  JavaReply New(const std::string& className, const std::vector<JavaValue>& args);
  JavaReply CurrentActivity();
  // Logs a failure found on the native side (a wrong return type, a released object).
  static void ReportError(const std::string& error);

  // References.
  JavaRef Retain(std::shared_ptr<JavaInstance> instance);
  void Release(JavaRef ref);
  std::shared_ptr<JavaInstance> Resolve(JavaRef ref) const;
  std::size_t LiveReferences() const { return refs_.size(); }
  // Lets handles outlive the world safely: they check it before releasing.
  std::weak_ptr<AndroidBridge*> Lifetime() const { return self_; }

  // Call recording, for tests.
  void SetRecording(bool recording) { recording_ = recording; }
  const std::vector<JavaCallRecord>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  JavaReply Run(const JavaMethod& body, std::shared_ptr<JavaInstance> self, const std::vector<JavaValue>& args);
  JavaReply Fail(std::string error) const;
  const JavaClassDefinition* FindClass(const std::string& name) const;
  void Record(JavaCallKind kind, const std::string& className, const std::string& member,
              const std::vector<JavaValue>& args, const JavaReply& reply);
  std::string ArgsText(const std::vector<JavaValue>& args) const;

  bool available_ = true;
  std::map<std::string, JavaClassDefinition> classes_;
  std::shared_ptr<JavaInstance> activity_;
  std::unordered_map<std::uint64_t, std::shared_ptr<JavaInstance>> refs_;
  std::uint64_t nextRef_ = 1;
  bool recording_ = false;
  std::vector<JavaCallRecord> calls_;
  std::shared_ptr<AndroidBridge*> self_;
};

}  // namespace engine
