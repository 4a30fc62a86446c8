/*
 * Appends members and finds them by linear scan, so duplicate names are kept and the earliest
 * match wins.
 */
#include "engine/serial/nrbf/NrbfRecord.h"

namespace engine {

NrbfRecord& NrbfRecord::Add(std::string name, NrbfValue value) {
  members_.push_back({std::move(name), std::move(value)});
  return *this;
}

const NrbfValue* NrbfRecord::Find(std::string_view name) const {
  for (const Member& member : members_) {
    if (member.name == name) return &member.value;
  }
  // Runs only when no member matches exactly; rfind cuts at the last plus, so "A+B+hp" answers to
  // "hp".
  for (const Member& member : members_) {
    const std::string_view stored = member.name;
    const auto plus = stored.rfind('+');
    if (plus != std::string_view::npos && stored.substr(plus + 1) == name) return &member.value;
  }
  return nullptr;
}

}  // namespace engine
