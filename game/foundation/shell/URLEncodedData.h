#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace farm {

// Key-value pairs in the form of a URL query ("a=1&b=two%20words"), kept in the order added.
class URLEncodedData {
 public:
  using Dictionary = std::vector<std::pair<std::string, std::string>>;

  void Set(const std::string& key, const std::string& value);
  bool TryGetValue(const std::string& key, std::string& value) const;
  // False, with an error line and nothing kept, when a part is not one key and one value.
  bool Load(const std::string& data);
  void SetFromDictionary(const Dictionary& pairs);
  Dictionary ToDictionary() const { return dictionary; }
  std::string ToString() const;
  void AddToFileText(const std::string& key, const std::string& value);

 private:
  Dictionary::iterator Find(const std::string& key);
  Dictionary::const_iterator Find(const std::string& key) const;

  Dictionary dictionary;
  std::string fileText;
  bool first = true;
};

}  // namespace farm
