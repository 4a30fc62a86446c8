#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// HTTP header fields in the order first seen, looked up without regard to the case of the name.
class HttpHeaders {
 public:
  using Entry = std::pair<std::string, std::string>;

  // Replaces the value of an existing field (keeping its place and spelling) or adds one.
  void Set(std::string_view name, std::string_view value);
  // Adds a value; a repeated field is joined to the first as "first, second".
  void Append(std::string_view name, std::string_view value);
  bool Remove(std::string_view name);
  void Clear() { entries_.clear(); }

  std::optional<std::string> Get(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }

  const std::vector<Entry>& Entries() const { return entries_; }
  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  static bool NamesEqual(std::string_view a, std::string_view b);
  // A field name is an HTTP token; a value holds no line break or NUL (no header injection).
  static bool IsValidName(std::string_view name);
  static bool IsValidValue(std::string_view value);

 private:
  const Entry* Find(std::string_view name) const;
  Entry* Find(std::string_view name);

  std::vector<Entry> entries_;
};

}  // namespace engine
