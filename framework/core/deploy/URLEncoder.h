#pragma once
#include <string>
#include <utility>
#include <vector>

namespace QZ::Deploy {

// A small key-value text in URL form encoding, "a=1&b=two%20words". Keys keep the order they were
// first added in.
class URLEncoder {
 public:
  using Dictionary = std::vector<std::pair<std::string, std::string>>;

  // Inserts or replaces.
  void Set(const std::string& key, const std::string& value);
  bool TryGetValue(const std::string& key, std::string& value) const;

  // Adds the pairs of the text. A piece that is not one non-empty key, "=" and a value fails the load
  // and empties the dictionary. A key given twice keeps its last value.
  bool Load(const std::string& text);

  // Replaces the content by the given pairs (a repeated key keeps its last value).
  void SetFromDictionary(const Dictionary& dictionary);
  Dictionary ToDictionary() const { return dictionary; }

  // The pairs joined by "&", values form-escaped; keys are written as they are.
  std::string ToString();

 private:
  Dictionary dictionary;
  std::string fileText;
};

}  // namespace QZ::Deploy
