/*
 * Classifies primitive type codes and builds or takes apart the class names of generic lists.
 * NrbfListClassName and NrbfListElementClass are inverses for plain element names, so a change to
 * the spelling in one needs the same change in the other.
 */
#include "engine/serial/nrbf/NrbfFormat.h"

namespace engine {
namespace {

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[";

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

// These are the types NrbfGraphBuilder::PrimitiveOf converts; it turns the others into a null
// value, so both lists must change together.
bool NrbfIsSupportedPrimitive(NrbfPrimitiveType type) {
  switch (type) {
    case NrbfPrimitiveType::Boolean:
    case NrbfPrimitiveType::Int32:
    case NrbfPrimitiveType::Int64:
    case NrbfPrimitiveType::Single:
    case NrbfPrimitiveType::Double:
      return true;
    default:
      return false;
  }
}

// Takes the raw byte so that it can be tested before a cast to the enumeration, which has a gap at
// 4.
bool NrbfIsKnownPrimitive(std::uint8_t type) { return type >= 1 && type <= 18 && type != 4; }

const char* NrbfPrimitiveName(NrbfPrimitiveType type) {
  switch (type) {
    case NrbfPrimitiveType::Boolean: return "Boolean";
    case NrbfPrimitiveType::Byte: return "Byte";
    case NrbfPrimitiveType::Char: return "Char";
    case NrbfPrimitiveType::Decimal: return "Decimal";
    case NrbfPrimitiveType::Double: return "Double";
    case NrbfPrimitiveType::Int16: return "Int16";
    case NrbfPrimitiveType::Int32: return "Int32";
    case NrbfPrimitiveType::Int64: return "Int64";
    case NrbfPrimitiveType::SByte: return "SByte";
    case NrbfPrimitiveType::Single: return "Single";
    case NrbfPrimitiveType::TimeSpan: return "TimeSpan";
    case NrbfPrimitiveType::DateTime: return "DateTime";
    case NrbfPrimitiveType::UInt16: return "UInt16";
    case NrbfPrimitiveType::UInt32: return "UInt32";
    case NrbfPrimitiveType::UInt64: return "UInt64";
    case NrbfPrimitiveType::Null: return "Null";
    case NrbfPrimitiveType::String: return "String";
    case NrbfPrimitiveType::None: break;
  }
  return "unknown";
}

std::string NrbfListClassName(std::string_view elementClass, std::string_view library) {
  std::string name(kListPrefix);
  name += '[';
  name += elementClass;
  name += ", ";
  name += library;
  name += "]]";
  return name;
}

bool NrbfIsListClass(std::string_view className) { return className.starts_with(kListPrefix); }

std::optional<std::string> NrbfListElementClass(std::string_view className) {
  if (!NrbfIsListClass(className)) return std::nullopt;
  // What follows the prefix is "[Name, Library]]".
  std::string_view argument = className.substr(kListPrefix.size());
  if (!argument.starts_with('[') || !argument.ends_with("]]")) return std::nullopt;
  // The two tests above guarantee at least three characters, so the size cannot wrap. "[Game.Item,
  // Lib]]" becomes "Game.Item, Lib".
  argument = argument.substr(1, argument.size() - 3);
  // Without a comma, find returns npos and the whole argument is taken as the name.
  argument = Trim(argument.substr(0, argument.find(',')));
  // A nested generic is cut at its first comma and still holds a bracket, so it is refused here.
  if (!NrbfIsPlainClassName(argument)) return std::nullopt;
  return std::string(argument);
}

bool NrbfIsPlainClassName(std::string_view className) {
  if (className.empty()) return false;
  return className.find_first_of("[],") == std::string_view::npos;
}

}  // namespace engine
