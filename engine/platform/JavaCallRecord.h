#pragma once
#include <string>
#include <vector>

#include "engine/platform/JavaValue.h"

namespace engine {

enum class JavaCallKind { GetStatic, CallStatic, Get, Call, New };

// One operation that reached the bridge, as a fake bridge reports it to a test.
struct JavaCallRecord {
  JavaCallKind kind = JavaCallKind::CallStatic;
  std::string className;
  std::string member;  // method or field; empty for New
  std::vector<JavaValue> args;
  std::string argsText;  // the arguments as written in Java, objects by class name
  std::string error;     // the exception the operation raised, if any

  // "Cls.method(args)" for static members, "Cls#method(args)" on instances, "new Cls(args)".
  std::string Text() const;
};

}  // namespace engine
