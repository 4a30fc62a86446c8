#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/serial/nrbf/NrbfRecord.h"

namespace engine {

// The class library's generic list of a user class. Items may be of classes
// derived from the element class, and may be null.
class NrbfList {
 public:
  explicit NrbfList(std::string elementClass) : elementClass_(std::move(elementClass)) {}
  static std::shared_ptr<NrbfList> Create(std::string elementClass) {
    return std::make_shared<NrbfList>(std::move(elementClass));
  }
  // A list of `items`, each mapped by `toRecord(item)` to a record pointer.
  template <typename Items, typename ToRecord>
  static std::shared_ptr<NrbfList> From(std::string elementClass, const Items& items, ToRecord toRecord) {
    auto list = Create(std::move(elementClass));
    for (const auto& item : items) list->Add(toRecord(item));
    return list;
  }

  const std::string& ElementClass() const { return elementClass_; }
  const std::vector<std::shared_ptr<NrbfRecord>>& Items() const { return items_; }

  NrbfList& Add(std::shared_ptr<NrbfRecord> item);
  void Reserve(std::size_t items) { items_.reserve(items); }

 private:
  std::string elementClass_;
  std::vector<std::shared_ptr<NrbfRecord>> items_;
};

}  // namespace engine
