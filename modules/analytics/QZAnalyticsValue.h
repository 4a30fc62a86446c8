#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/serial/DateTime.h"

namespace QZ::Analytics {

// One item of a collection parameter; an empty item is a missing value.
using QZAnalyticsScalar =
    std::variant<std::monostate, std::string, bool, int, std::int64_t, float, double, engine::DateTime>;
// A collection parameter (array or list); its items are written as JSON strings.
using QZAnalyticsList = std::vector<QZAnalyticsScalar>;
// The value of an event parameter; an empty value is a missing one.
using QZAnalyticsValue = std::variant<std::monostate, std::string, bool, int, std::int64_t, float, double,
                                      engine::DateTime, QZAnalyticsList>;

// An event's parameters in the order they were added; the wire format keeps that order.
class QZAnalyticsParameters {
 public:
  using Entry = std::pair<std::string, QZAnalyticsValue>;

  QZAnalyticsParameters() = default;
  QZAnalyticsParameters(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Add(entry.first, entry.second);
  }

  // A key added again keeps its place and takes the new value.
  QZAnalyticsParameters& Add(const std::string& key, QZAnalyticsValue value) {
    for (Entry& entry : entries_) {
      if (entry.first == key) {
        entry.second = std::move(value);
        return *this;
      }
    }
    entries_.emplace_back(key, std::move(value));
    return *this;
  }
  QZAnalyticsParameters& Add(const std::string& key, const char* text) {
    return Add(key, QZAnalyticsValue(std::string(text)));
  }

  bool Empty() const { return entries_.empty(); }
  std::size_t Size() const { return entries_.size(); }
  const std::vector<Entry>& Entries() const { return entries_; }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

// Text parameters, in the order given, as the attribution and Localytics managers take them.
using QZAnalyticsTextParameters = std::vector<std::pair<std::string, std::string>>;

}  // namespace QZ::Analytics
