#pragma once
#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class NrbfRecord;
class NrbfList;

enum class NrbfKind { Null, Bool, Int32, Int64, Float, Double, String, Enum, EnumArray, Object, List };

const char* NrbfKindName(NrbfKind kind);

// One member value of a record. Besides the value it carries the type the
// member is declared with, because a stream records member types even for
// nulls: the enumeration type, the array's element type, the declared class of
// an object member, the element class of a list.
//
// Records, lists, strings and enumeration arrays are held by shared pointer:
// two values holding the same pointer are one shared object in the stream.
class NrbfValue {
 public:
  // A null of declared type System.Object.
  NrbfValue() = default;

  static NrbfValue Null() { return NrbfValue(); }
  static NrbfValue Bool(bool value);
  static NrbfValue Int32(std::int32_t value);
  static NrbfValue Int64(std::int64_t value);
  static NrbfValue Float(float value);
  static NrbfValue Double(double value);
  static NrbfValue String(std::string value);
  // A null pointer is a null string.
  static NrbfValue String(std::shared_ptr<const std::string> value);
  static NrbfValue NullString();
  static NrbfValue Enum(std::string type, std::int32_t value);
  template <typename E>
    requires std::is_enum_v<E>
  static NrbfValue Enum(std::string type, E value) {
    return Enum(std::move(type), static_cast<std::int32_t>(value));
  }
  // A null pointer is a null array.
  static NrbfValue EnumArray(std::string elementType, std::shared_ptr<const std::vector<std::int32_t>> values);
  static NrbfValue EnumArray(std::string elementType, std::vector<std::int32_t> values);
  template <std::ranges::input_range R>
    requires std::is_enum_v<std::ranges::range_value_t<R>>
  static NrbfValue EnumArray(std::string elementType, const R& values) {
    std::vector<std::int32_t> raw;
    for (auto value : values) raw.push_back(static_cast<std::int32_t>(value));
    return EnumArray(std::move(elementType), std::move(raw));
  }
  static NrbfValue NullEnumArray(std::string elementType);
  // `declaredClass` is the member's type; the record may be of a derived class.
  // A null pointer is a null object.
  static NrbfValue Object(std::string declaredClass, std::shared_ptr<NrbfRecord> record);
  // The element class is the list's; a null pointer gives a null list of no
  // element class, so use NullList for nulls.
  static NrbfValue List(std::shared_ptr<NrbfList> list);
  static NrbfValue NullList(std::string elementClass);

  NrbfKind Kind() const { return kind_; }
  // A Null, or a string, array, object or list holding nothing.
  bool IsNull() const;
  const std::string& TypeName() const { return typeName_; }

  // Each reads its own kind; any other kind reads as zero, false or null.
  bool AsBool() const;
  std::int32_t AsInt32() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::shared_ptr<const std::string>& AsString() const;
  std::int32_t EnumValue() const;
  const std::shared_ptr<const std::vector<std::int32_t>>& EnumValues() const;
  const std::shared_ptr<NrbfRecord>& AsObject() const;
  const std::shared_ptr<NrbfList>& AsList() const;

 private:
  using Payload = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double,
                               std::shared_ptr<const std::string>, std::shared_ptr<const std::vector<std::int32_t>>,
                               std::shared_ptr<NrbfRecord>, std::shared_ptr<NrbfList>>;

  NrbfValue(NrbfKind kind, std::string typeName, Payload payload);

  NrbfKind kind_ = NrbfKind::Null;
  std::string typeName_;
  Payload payload_;
};

}  // namespace engine
