/*
 * Converts event arguments between JSON values and the MessageArg variant, with null standing for
 * no argument.
 */
#include "engine/anim/AnimationEvent.h"

#include <nlohmann/json.hpp>

namespace engine {

void FieldCodec<MessageArg>::Read(const Json& j, MessageArg& v, ReadContext& c) {
  if (j.is_null()) v = std::monostate{};
  else if (j.is_boolean()) v = j.get<bool>();
  else if (j.is_number_integer()) v = static_cast<int>(j.get<int64_t>());
  else if (j.is_number()) v = j.get<float>();
  else if (j.is_string()) v = j.get<std::string>();
  else c.Error("expected a number, a boolean, a text or null as the event argument");
}
void FieldCodec<MessageArg>::Write(Json& out, const MessageArg& v) {
  if (auto* i = std::get_if<int>(&v)) out = *i;
  else if (auto* f = std::get_if<float>(&v)) out = *f;
  else if (auto* b = std::get_if<bool>(&v)) out = *b;
  else if (auto* s = std::get_if<std::string>(&v)) out = *s;
  else out = nullptr;
}

}  // namespace engine
