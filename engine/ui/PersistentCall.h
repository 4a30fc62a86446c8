#pragma once
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Ref.h"

namespace engine {

// A call bound in authored data: a method by name on an object or a component, with a fixed
// argument or the event's own value. Authored as
//   {"target": path or {"ref": path, "component": type}, "method": "Name",
//    "mode": 0 void | 1 object | 2 int | 3 float | 4 string | 5 bool | 6 the event's value,
//    "objectArgument": path or {"ref": path, "component": type},
//    "intArgument": 0, "floatArgument": 0, "stringArgument": "", "boolArgument": false}
struct PersistentCall {
  enum class Mode { Void = 0, Object = 1, Int = 2, Float = 3, String = 4, Bool = 5, Dynamic = 6 };

  Ref<Object> target;
  std::string method;
  Mode mode = Mode::Void;
  Ref<Object> objectArgument;
  int intArgument = 0;
  float floatArgument = 0.0f;
  std::string stringArgument;
  bool boolArgument = false;

  static void Reflect(Fields<PersistentCall>& fields) {
    fields.Add("target", &PersistentCall::target)
        .Add("method", &PersistentCall::method)
        .Add("mode", &PersistentCall::mode)
        .Add("objectArgument", &PersistentCall::objectArgument)
        .Add("intArgument", &PersistentCall::intArgument)
        .Add("floatArgument", &PersistentCall::floatArgument)
        .Add("stringArgument", &PersistentCall::stringArgument)
        .Add("boolArgument", &PersistentCall::boolArgument);
  }

  // Calls the method with its argument (or `eventValue` in dynamic mode). A missing target or
  // method is logged and skipped.
  void Invoke(const MessageArg& eventValue) const;
};

}  // namespace engine
