#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Constants of the binary object format and the few name rules both the
// writer and the reader depend on.
namespace engine {

enum class NrbfRecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

enum class NrbfBinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class NrbfPrimitiveType : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class NrbfArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

inline constexpr std::string_view kNrbfEnumValueMember = "value__";
inline constexpr std::string_view kNrbfListItemsMember = "_items";
inline constexpr std::string_view kNrbfListSizeMember = "_size";
inline constexpr std::string_view kNrbfListVersionMember = "_version";

// Whether the stored value of this primitive type maps onto the object model.
bool NrbfIsSupportedPrimitive(NrbfPrimitiveType type);
// Whether the byte names a primitive type at all.
bool NrbfIsKnownPrimitive(std::uint8_t type);
const char* NrbfPrimitiveName(NrbfPrimitiveType type);

// "System.Collections.Generic.List`1[[<element>, <library>]]".
std::string NrbfListClassName(std::string_view elementClass, std::string_view library);
// Whether the name is the class library's generic list, whatever its argument.
bool NrbfIsListClass(std::string_view className);
// The element class of a generic list name, without its library; nothing when
// the argument is not a plain class name.
std::optional<std::string> NrbfListElementClass(std::string_view className);
// A class name the writer can put into a stream and read back unchanged: not
// empty, no array or generic brackets, no library separator.
bool NrbfIsPlainClassName(std::string_view className);

}  // namespace engine
