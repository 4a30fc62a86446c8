#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/serial/nrbf/NrbfList.h"
#include "engine/serial/nrbf/NrbfRecord.h"
#include "engine/serial/nrbf/NrbfResult.h"

namespace engine {

// Reads a record's members by name for a typed mapping. The first missing or
// mistyped member is kept as the error; reads after it return defaults, so a
// mapping reads every member and checks Ok() once:
//
//   NrbfMembers in(record);
//   data.level = in.Int32("level");
//   data.goodType = in.Enum<GoodTypes>("goodType");
//   if (!in.Ok()) return Failure(in.Error());
class NrbfMembers {
 public:
  explicit NrbfMembers(const NrbfRecord& record) : record_(record) {}

  bool Has(std::string_view name) const { return record_.Find(name) != nullptr; }

  bool Bool(std::string_view name);
  std::int32_t Int32(std::string_view name);
  std::int64_t Int64(std::string_view name);
  float Float(std::string_view name);
  double Double(std::string_view name);
  // Nothing for a null string.
  std::optional<std::string> String(std::string_view name);
  std::int32_t EnumValue(std::string_view name);
  template <typename E>
    requires std::is_enum_v<E>
  E Enum(std::string_view name) {
    return static_cast<E>(EnumValue(name));
  }
  // Empty for a null array.
  std::vector<std::int32_t> EnumValues(std::string_view name);
  template <typename E>
    requires std::is_enum_v<E>
  std::vector<E> EnumArray(std::string_view name) {
    std::vector<E> values;
    for (std::int32_t raw : EnumValues(name)) values.push_back(static_cast<E>(raw));
    return values;
  }
  // Null for a null object.
  std::shared_ptr<NrbfRecord> Object(std::string_view name);
  // Null for a null list.
  std::shared_ptr<NrbfList> List(std::string_view name);

  // Maps every item of a list member with `fromRecord(const NrbfRecord&)`,
  // which returns an NrbfResult. A null list gives no items; a null item or a
  // failed item is an error.
  template <typename FromRecord>
  auto ListOf(std::string_view name, FromRecord fromRecord)
      -> std::vector<typename std::invoke_result_t<FromRecord, const NrbfRecord&>::ValueType> {
    std::vector<typename std::invoke_result_t<FromRecord, const NrbfRecord&>::ValueType> mapped;
    const auto list = List(name);
    if (!list) return mapped;
    for (std::size_t i = 0; i < list->Items().size() && Ok(); ++i) {
      const auto& item = list->Items()[i];
      if (!item) {
        FailItem(name, i, "null item");
        break;
      }
      auto result = fromRecord(*item);
      if (!result) {
        FailItem(name, i, result.Error());
        break;
      }
      mapped.push_back(std::move(result.Value()));
    }
    return mapped;
  }

  // Lets a mapping report its own check in the same way.
  void Fail(std::string error);
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  const NrbfValue* Get(std::string_view name, NrbfKind kind);
  void FailItem(std::string_view name, std::size_t index, std::string_view error);

  const NrbfRecord& record_;
  std::string error_;
};

}  // namespace engine
