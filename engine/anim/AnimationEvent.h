#pragma once
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/MessageArg.h"

namespace engine {

// An event argument is authored as a plain JSON value: a number (integer or
// not), a boolean, a text or null for none.
template <>
struct FieldCodec<MessageArg> : PlainCopy<MessageArg> {
  static void Read(const Json& j, MessageArg& v, ReadContext& c);
  static void Write(Json& out, const MessageArg& v);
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
