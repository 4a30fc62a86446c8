#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/JavaInstance.h"
#include "engine/platform/JavaResult.h"

namespace engine {

class AndroidBridge;

// What a Java method defined on the bridge sees of its call: the target object (none for
// static members), the arguments, and a way to hand objects back to the caller.
class JavaCall {
 public:
  JavaCall(AndroidBridge& bridge, std::shared_ptr<JavaInstance> self, const std::vector<JavaValue>& args);

  AndroidBridge& Bridge() const { return bridge_; }
  JavaInstance* Self() const { return self_.get(); }
  const std::vector<JavaValue>& Args() const { return args_; }
  std::size_t ArgCount() const { return args_.size(); }

  // The argument's text, or empty when it is missing or not text.
  std::string StringArg(std::size_t index) const;
  // The object the argument refers to, or none when it is missing, null or not an object.
  std::shared_ptr<JavaInstance> ObjectArg(std::size_t index) const;

  // A new object handed to the caller, who owns the reference.
  JavaValue NewObject(std::string className, std::map<std::string, JavaValue> fields = {}) const;
  // A new reference to an existing object, handed to the caller.
  JavaValue Reference(const std::shared_ptr<JavaInstance>& instance) const;

 private:
  AndroidBridge& bridge_;
  std::shared_ptr<JavaInstance> self_;
  const std::vector<JavaValue>& args_;
};

}  // namespace engine
