#pragma once
#include <algorithm>
#include <vector>

#include "toolkit/utilities/Mathf2.h"

namespace QZCommon {

// A shuffle bag: each pick takes a random remaining element, and the bag refills from its source
// right after the last one, so every element comes once per round.
template <class T>
class RandomList {
 public:
  // The source is kept by reference: changes to it show at the next refill.
  explicit RandomList(const std::vector<T>& source) : source_(&source) { Reset(); }

  void Reset() {
    list_.clear();
    list_.reserve(source_->capacity());
    list_.insert(list_.end(), source_->begin(), source_->end());
  }

  // Callers give the bag at least one element; an empty bag answers a default element.
  T GetAny() {
    if (list_.empty()) return T{};
    const int index = Mathf2::BetterRandomInt(0, static_cast<int>(list_.size()) - 1);
    T element = list_[static_cast<size_t>(index)];
    list_.erase(list_.begin() + index);
    if (list_.empty()) Reset();
    return element;
  }

  std::vector<T> GetSource() const { return *source_; }
  std::vector<T> GetRemaining() const { return list_; }

  void RemoveFromRemaining(const T& option) {
    auto it = std::find(list_.begin(), list_.end(), option);
    if (it != list_.end()) list_.erase(it);
  }
  void AddToRemaining(const T& option) { list_.push_back(option); }

 private:
  const std::vector<T>* source_;
  std::vector<T> list_;
};

}  // namespace QZCommon
