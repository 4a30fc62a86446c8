/*
 * Keeps header fields in a list that is scanned from the front, so their order survives. Set,
 * Append, Get and Remove all match names through NamesEqual and so agree on what counts as the
 * same field. Set and Append store what they are given; the validity checks are separate calls for
 * the caller to make first.
 */
#include "engine/net/HttpHeaders.h"

#include <algorithm>

namespace engine {
namespace {

// Folds ASCII letters only, so the result does not depend on the locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsTokenChar(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c >= '0' && c <= '9') return true;
  constexpr std::string_view extra = "!#$%&'*+-.^_`|~";
  return extra.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

bool HttpHeaders::NamesEqual(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return Lower(x) == Lower(y);
         });
}

bool HttpHeaders::IsValidName(std::string_view name) {
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); });
}

bool HttpHeaders::IsValidValue(std::string_view value) {
  // The explicit length of 3 is needed because a view made from the bare literal would end before
  // the NUL.
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

void HttpHeaders::Set(std::string_view name, std::string_view value) {
  if (Entry* entry = Find(name)) {
    entry->second = value;
    return;
  }
  entries_.emplace_back(name, value);
}

void HttpHeaders::Append(std::string_view name, std::string_view value) {
  if (Entry* entry = Find(name)) {
    entry->second += ", ";
    entry->second += value;
    return;
  }
  entries_.emplace_back(name, value);
}

bool HttpHeaders::Remove(std::string_view name) {
  const auto before = entries_.size();
  std::erase_if(entries_, [name](const Entry& e) { return NamesEqual(e.first, name); });
  return entries_.size() != before;
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
  const Entry* entry = Find(name);
  if (!entry) return std::nullopt;
  return entry->second;
}

const HttpHeaders::Entry* HttpHeaders::Find(std::string_view name) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return NamesEqual(e.first, name); });
  return it == entries_.end() ? nullptr : &*it;
}

HttpHeaders::Entry* HttpHeaders::Find(std::string_view name) {
  // Reuses the const search; the object is not const here, so the result may be made writable
  // again.
  return const_cast<Entry*>(static_cast<const HttpHeaders*>(this)->Find(name));
}

}  // namespace engine
