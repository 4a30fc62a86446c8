#include "engine/platform/JavaClassDefinition.h"

namespace engine {

JavaClassDefinition& JavaClassDefinition::StaticField(const std::string& field, JavaValue value) {
  staticFields_[field] = [value](JavaCall&) -> JavaReply { return value; };
  return *this;
}

JavaClassDefinition& JavaClassDefinition::ComputedStaticField(const std::string& field, JavaMethod getter) {
  staticFields_[field] = std::move(getter);
  return *this;
}

JavaClassDefinition& JavaClassDefinition::StaticMethod(const std::string& method, JavaMethod body) {
  staticMethods_[method] = std::move(body);
  return *this;
}

JavaClassDefinition& JavaClassDefinition::Method(const std::string& method, JavaMethod body) {
  methods_[method] = std::move(body);
  return *this;
}

JavaClassDefinition& JavaClassDefinition::Constructor(JavaMethod body) {
  constructor_ = std::move(body);
  return *this;
}

const JavaMethod* JavaClassDefinition::FindStaticField(const std::string& field) const {
  return Find(staticFields_, field);
}

const JavaMethod* JavaClassDefinition::FindStaticMethod(const std::string& method) const {
  return Find(staticMethods_, method);
}

const JavaMethod* JavaClassDefinition::FindMethod(const std::string& method) const { return Find(methods_, method); }

const JavaMethod* JavaClassDefinition::Find(const std::map<std::string, JavaMethod>& members,
                                            const std::string& name) {
  auto it = members.find(name);
  return it == members.end() ? nullptr : &it->second;
}

}  // namespace engine
