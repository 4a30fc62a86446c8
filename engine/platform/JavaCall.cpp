#include "engine/platform/JavaCall.h"

#include "engine/platform/AndroidBridge.h"

namespace engine {

JavaCall::JavaCall(AndroidBridge& bridge, std::shared_ptr<JavaInstance> self, const std::vector<JavaValue>& args)
    : bridge_(bridge), self_(std::move(self)), args_(args) {}

std::string JavaCall::StringArg(std::size_t index) const {
  if (index >= args_.size()) return {};
  const auto* text = std::get_if<std::string>(&args_[index]);
  return text ? *text : std::string();
}

std::shared_ptr<JavaInstance> JavaCall::ObjectArg(std::size_t index) const {
  if (index >= args_.size()) return nullptr;
  const auto* ref = std::get_if<JavaRef>(&args_[index]);
  return ref ? bridge_.Resolve(*ref) : nullptr;
}

JavaValue JavaCall::NewObject(std::string className, std::map<std::string, JavaValue> fields) const {
  auto instance = std::make_shared<JavaInstance>();
  instance->className = std::move(className);
  instance->fields = std::move(fields);
  return bridge_.Retain(instance);
}

JavaValue JavaCall::Reference(const std::shared_ptr<JavaInstance>& instance) const {
  if (!instance) return std::monostate{};
  return bridge_.Retain(instance);
}

}  // namespace engine
