/*
 * Every read goes through Get, which looks the member up, checks its kind and returns a null
 * pointer on failure; the reader then gives its default. A default alone therefore does not tell a
 * failure from a real zero or null; only Ok() does.
 */
#include "engine/serial/nrbf/NrbfMembers.h"

namespace engine {

bool NrbfMembers::Bool(std::string_view name) {
  const NrbfValue* value = Get(name, NrbfKind::Bool);
  return value && value->AsBool();
}

std::int32_t NrbfMembers::Int32(std::string_view name) {
  const NrbfValue* value = Get(name, NrbfKind::Int32);
  return value ? value->AsInt32() : 0;
}

std::int64_t NrbfMembers::Int64(std::string_view name) {
  const NrbfValue* value = Get(name, NrbfKind::Int64);
  return value ? value->AsInt64() : 0;
}

float NrbfMembers::Float(std::string_view name) {
  const NrbfValue* value = Get(name, NrbfKind::Float);
  return value ? value->AsFloat() : 0.0f;
}

double NrbfMembers::Double(std::string_view name) {
  const NrbfValue* value = Get(name, NrbfKind::Double);
  return value ? value->AsDouble() : 0.0;
}

std::optional<std::string> NrbfMembers::String(std::string_view name) {
  const NrbfValue* value = Get(name, NrbfKind::String);
  // The first test covers a failed read, the second a member that is present but null. Both give
  // nothing, but only the first leaves an error.
  if (!value || !value->AsString()) return std::nullopt;
  return *value->AsString();
}

std::int32_t NrbfMembers::EnumValue(std::string_view name) {
  const NrbfValue* value = Get(name, NrbfKind::Enum);
  return value ? value->EnumValue() : 0;
}

std::vector<std::int32_t> NrbfMembers::EnumValues(std::string_view name) {
  const NrbfValue* value = Get(name, NrbfKind::EnumArray);
  if (!value || !value->EnumValues()) return {};
  return *value->EnumValues();
}

std::shared_ptr<NrbfRecord> NrbfMembers::Object(std::string_view name) {
  const NrbfValue* value = Get(name, NrbfKind::Object);
  return value ? value->AsObject() : nullptr;
}

std::shared_ptr<NrbfList> NrbfMembers::List(std::string_view name) {
  const NrbfValue* value = Get(name, NrbfKind::List);
  return value ? value->AsList() : nullptr;
}

void NrbfMembers::Fail(std::string error) {
  if (error_.empty()) error_ = std::move(error);
}

// Kinds must match exactly and nothing is converted: asking for an Int64 where an Int32 is stored
// is an error. Once an error is kept, the record is not even searched.
const NrbfValue* NrbfMembers::Get(std::string_view name, NrbfKind kind) {
  if (!Ok()) return nullptr;
  const NrbfValue* value = record_.Find(name);
  const std::string where = record_.ClassName() + "." + std::string(name);
  if (!value) {
    Fail(where + ": missing");
    return nullptr;
  }
  // A member declared as System.Object that holds null fits any nullable kind.
  const bool nullable = kind == NrbfKind::String || kind == NrbfKind::EnumArray || kind == NrbfKind::Object ||
                        kind == NrbfKind::List;
  // The value returned here has kind Null, not the kind asked for. A Null for a number, a bool or
  // a single enumeration value falls through to the mismatch below.
  if (value->Kind() == NrbfKind::Null && nullable) return value;
  if (value->Kind() != kind) {
    Fail(where + ": expected " + NrbfKindName(kind) + ", found " + NrbfKindName(value->Kind()));
    return nullptr;
  }
  return value;
}

// Puts the item's position into the message: a null third item of Shop.goods gives "Shop.goods[2]:
// null item".
void NrbfMembers::FailItem(std::string_view name, std::size_t index, std::string_view error) {
  Fail(record_.ClassName() + "." + std::string(name) + "[" + std::to_string(index) + "]: " + std::string(error));
}

}  // namespace engine
