/*
 * Builds tagged values and reads them back: the factories pair a kind with a payload through one
 * constructor, and the accessors give false, zero or a null pointer when the value holds something
 * else. Int32 and Enum both store an std::int32_t, so their accessors test the kind, while the
 * others ask the variant which alternative it holds. Strings, enum arrays, records and lists sit
 * behind shared pointers, and a null one still carries its own kind.
 */
#include "engine/serial/nrbf/NrbfValue.h"

#include "engine/serial/nrbf/NrbfList.h"
#include "engine/serial/nrbf/NrbfRecord.h"

namespace engine {
namespace {

// The pointer accessors return const references, so a mismatch needs a null pointer that outlives
// the call; each T gets one static that lasts for the program.
template <typename T>
const T& EmptyOf() {
  static const T empty{};
  return empty;
}

}  // namespace

const char* NrbfKindName(NrbfKind kind) {
  switch (kind) {
    case NrbfKind::Null: return "null";
    case NrbfKind::Bool: return "Boolean";
    case NrbfKind::Int32: return "Int32";
    case NrbfKind::Int64: return "Int64";
    case NrbfKind::Float: return "Single";
    case NrbfKind::Double: return "Double";
    case NrbfKind::String: return "string";
    case NrbfKind::Enum: return "enumeration";
    case NrbfKind::EnumArray: return "enumeration array";
    case NrbfKind::Object: return "object";
    case NrbfKind::List: return "list";
  }
  // Reached only by a kind outside the cases above; with no default label, a compiler can warn
  // when a new enumerator lacks a name.
  return "unknown";
}

NrbfValue::NrbfValue(NrbfKind kind, std::string typeName, Payload payload)
    : kind_(kind), typeName_(std::move(typeName)), payload_(std::move(payload)) {}

// In these five factories the parameter's exact type selects the variant alternative that the
// matching accessor asks for, so the two must change together.
NrbfValue NrbfValue::Bool(bool value) { return NrbfValue(NrbfKind::Bool, {}, value); }
NrbfValue NrbfValue::Int32(std::int32_t value) { return NrbfValue(NrbfKind::Int32, {}, value); }
NrbfValue NrbfValue::Int64(std::int64_t value) { return NrbfValue(NrbfKind::Int64, {}, value); }
NrbfValue NrbfValue::Float(float value) { return NrbfValue(NrbfKind::Float, {}, value); }
NrbfValue NrbfValue::Double(double value) { return NrbfValue(NrbfKind::Double, {}, value); }

NrbfValue NrbfValue::String(std::string value) {
  return String(std::make_shared<const std::string>(std::move(value)));
}

NrbfValue NrbfValue::String(std::shared_ptr<const std::string> value) {
  return NrbfValue(NrbfKind::String, {}, std::move(value));
}

// The typed null pointer selects the shared-pointer overload. The result is null, whereas
// String("") points to an empty text and is not.
NrbfValue NrbfValue::NullString() { return String(std::shared_ptr<const std::string>()); }

// The kind alone separates this from an Int32: Enum("Color", 3) gives 3 from EnumValue() but 0
// from AsInt32().
NrbfValue NrbfValue::Enum(std::string type, std::int32_t value) {
  return NrbfValue(NrbfKind::Enum, std::move(type), value);
}

NrbfValue NrbfValue::EnumArray(std::string elementType, std::shared_ptr<const std::vector<std::int32_t>> values) {
  return NrbfValue(NrbfKind::EnumArray, std::move(elementType), std::move(values));
}

NrbfValue NrbfValue::EnumArray(std::string elementType, std::vector<std::int32_t> values) {
  return EnumArray(std::move(elementType), std::make_shared<const std::vector<std::int32_t>>(std::move(values)));
}

NrbfValue NrbfValue::NullEnumArray(std::string elementType) {
  return EnumArray(std::move(elementType), std::shared_ptr<const std::vector<std::int32_t>>());
}

NrbfValue NrbfValue::Object(std::string declaredClass, std::shared_ptr<NrbfRecord> record) {
  return NrbfValue(NrbfKind::Object, std::move(declaredClass), std::move(record));
}

NrbfValue NrbfValue::List(std::shared_ptr<NrbfList> list) {
  // The name must be read before the list is moved from. A null list yields an empty name, so
  // NullList is the way to keep one.
  std::string elementClass = list ? list->ElementClass() : std::string();
  return NrbfValue(NrbfKind::List, std::move(elementClass), std::move(list));
}

NrbfValue NrbfValue::NullList(std::string elementClass) {
  return NrbfValue(NrbfKind::List, std::move(elementClass), std::shared_ptr<NrbfList>());
}

// Only the pointer kinds can be null besides Null itself; a zero, a false or an empty array is a
// value.
bool NrbfValue::IsNull() const {
  switch (kind_) {
    case NrbfKind::Null: return true;
    case NrbfKind::String: return !AsString();
    case NrbfKind::EnumArray: return !EnumValues();
    case NrbfKind::Object: return !AsObject();
    case NrbfKind::List: return !AsList();
    default: return false;
  }
}

bool NrbfValue::AsBool() const {
  const bool* value = std::get_if<bool>(&payload_);
  return value && *value;
}

std::int32_t NrbfValue::AsInt32() const {
  // Asking the variant alone would let an Enum through as a number. After this test std::get finds
  // the alternative that the Int32 factory stored.
  if (kind_ != NrbfKind::Int32) return 0;
  return std::get<std::int32_t>(payload_);
}

std::int64_t NrbfValue::AsInt64() const {
  const std::int64_t* value = std::get_if<std::int64_t>(&payload_);
  return value ? *value : 0;
}

float NrbfValue::AsFloat() const {
  const float* value = std::get_if<float>(&payload_);
  return value ? *value : 0.0f;
}

double NrbfValue::AsDouble() const {
  const double* value = std::get_if<double>(&payload_);
  return value ? *value : 0.0;
}

const std::shared_ptr<const std::string>& NrbfValue::AsString() const {
  // On a match the reference points into this value's own payload, so it must not outlive the
  // value; copy the shared pointer to keep the text longer.
  const auto* value = std::get_if<std::shared_ptr<const std::string>>(&payload_);
  return value ? *value : EmptyOf<std::shared_ptr<const std::string>>();
}

std::int32_t NrbfValue::EnumValue() const {
  if (kind_ != NrbfKind::Enum) return 0;
  return std::get<std::int32_t>(payload_);
}

const std::shared_ptr<const std::vector<std::int32_t>>& NrbfValue::EnumValues() const {
  const auto* value = std::get_if<std::shared_ptr<const std::vector<std::int32_t>>>(&payload_);
  return value ? *value : EmptyOf<std::shared_ptr<const std::vector<std::int32_t>>>();
}

const std::shared_ptr<NrbfRecord>& NrbfValue::AsObject() const {
  // A null result means either a null object or another kind; check the kind where the difference
  // matters.
  const auto* value = std::get_if<std::shared_ptr<NrbfRecord>>(&payload_);
  return value ? *value : EmptyOf<std::shared_ptr<NrbfRecord>>();
}

const std::shared_ptr<NrbfList>& NrbfValue::AsList() const {
  const auto* value = std::get_if<std::shared_ptr<NrbfList>>(&payload_);
  return value ? *value : EmptyOf<std::shared_ptr<NrbfList>>();
}

}  // namespace engine
