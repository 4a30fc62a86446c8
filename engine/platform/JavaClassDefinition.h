#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/platform/JavaCall.h"
#include "engine/platform/JavaResult.h"

namespace engine {

// A Java method (or computed field) as the bridge runs it.
using JavaMethod = std::function<JavaReply(JavaCall&)>;

// A Java class known to the bridge: static fields, static methods, instance methods and a
// constructor. Members are found by name; one function serves every overload of a name
// and tells them apart by the arguments it is given.
class JavaClassDefinition {
 public:
  explicit JavaClassDefinition(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

  JavaClassDefinition& StaticField(const std::string& field, JavaValue value);
  // A static field whose value is worked out at each read (device facts, objects).
  JavaClassDefinition& ComputedStaticField(const std::string& field, JavaMethod getter);
  JavaClassDefinition& StaticMethod(const std::string& method, JavaMethod body);
  JavaClassDefinition& Method(const std::string& method, JavaMethod body);
  // Runs on `new` with the new object as Self(); without one only `new Cls()` works.
  JavaClassDefinition& Constructor(JavaMethod body);

  const JavaMethod* FindStaticField(const std::string& field) const;
  const JavaMethod* FindStaticMethod(const std::string& method) const;
  const JavaMethod* FindMethod(const std::string& method) const;
  const JavaMethod* FindConstructor() const { return constructor_ ? &constructor_ : nullptr; }

 private:
  static const JavaMethod* Find(const std::map<std::string, JavaMethod>& members, const std::string& name);

  std::string name_;
  std::map<std::string, JavaMethod> staticFields_;
  std::map<std::string, JavaMethod> staticMethods_;
  std::map<std::string, JavaMethod> methods_;
  JavaMethod constructor_;
};

}  // namespace engine
