#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/nrbf/NrbfValue.h"

namespace engine {

// One object of a user class: its class name and its members in stream order.
// A derived class lists its own members first, then its base's.
class NrbfRecord {
 public:
  struct Member {
    std::string name;
    NrbfValue value;
  };

  explicit NrbfRecord(std::string className) : className_(std::move(className)) {}
  static std::shared_ptr<NrbfRecord> Create(std::string className) {
    return std::make_shared<NrbfRecord>(std::move(className));
  }

  const std::string& ClassName() const { return className_; }
  const std::vector<Member>& Members() const { return members_; }

  // Appends a member; returns the record so members chain.
  NrbfRecord& Add(std::string name, NrbfValue value);
  void Reserve(std::size_t members) { members_.reserve(members); }

  // The member of that name; a base-class member a writer qualified as
  // "Base+name" is found by its plain name too. Null when absent.
  const NrbfValue* Find(std::string_view name) const;

 private:
  std::string className_;
  std::vector<Member> members_;
};

}  // namespace engine
