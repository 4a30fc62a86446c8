#pragma once
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/MessageArg.h"

namespace engine {

// An event argument is authored as a plain JSON value: a number (integer or
// not), a boolean, a text or null for none.
template <>
struct FieldCodec<MessageArg> : PlainCopy<MessageArg> {
  static void Read(const Json& j, MessageArg& v, ReadContext& c) {
    if (j.is_null()) v = std::monostate{};
    else if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number_integer()) v = static_cast<int>(j.get<int64_t>());
    else if (j.is_number()) v = j.get<float>();
    else if (j.is_string()) v = j.get<std::string>();
    else c.Error("expected a number, a boolean, a text or null as the event argument");
  }
  static void Write(Json& out, const MessageArg& v) {
    if (auto* i = std::get_if<int>(&v)) out = *i;
    else if (auto* f = std::get_if<float>(&v)) out = *f;
    else if (auto* b = std::get_if<bool>(&v)) out = *b;
    else if (auto* s = std::get_if<std::string>(&v)) out = *s;
    else out = nullptr;
  }
};

// A call by method name at a time of a clip (or a cutscene), sent as a message
// to the components of the animated object.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  MessageArg argument;

  static void Reflect(Fields<AnimationEvent>& f) {
    f.Add("time", &AnimationEvent::time)
        .Add("functionName", &AnimationEvent::functionName)
        .Add("argument", &AnimationEvent::argument);
  }
};

}  // namespace engine
