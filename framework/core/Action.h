#pragma once
#include <exception>
#include <string>
#include <vector>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "framework/core/Callback.h"

namespace QZ::Base {

// A plain multicast callback list. Invoke calls the callbacks in the order they were added, over the
// list as it stood when the call began; a callback whose receiver object is gone is skipped (and stays
// listed until QZBaseActionCleaner drops it). A callback that throws is logged and the rest still run.
template <class... Args>
class Action {
 public:
  using CallbackType = Callback<Args...>;

  void Add(CallbackType callback) {
    if (callback) callbacks_.push_back(std::move(callback));
  }
  // Removes the most recently added equal callback; false when none is held.
  bool Remove(const CallbackType& callback) {
    for (auto it = callbacks_.rbegin(); it != callbacks_.rend(); ++it) {
      if (*it == callback) {
        callbacks_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }
  Action& operator+=(CallbackType callback) {
    Add(std::move(callback));
    return *this;
  }
  Action& operator-=(const CallbackType& callback) {
    Remove(callback);
    return *this;
  }

  void Invoke(const Args&... args) const {
    const std::vector<CallbackType> snapshot = callbacks_;
    for (const auto& callback : snapshot) {
      engine::GuardedCall("A callback threw", [&] { callback(args...); });
    }
  }
  void operator()(const Args&... args) const { Invoke(args...); }

  bool Empty() const { return callbacks_.empty(); }
  size_t Count() const { return callbacks_.size(); }
  void Clear() { callbacks_.clear(); }

  std::vector<CallbackType>& Callbacks() { return callbacks_; }
  const std::vector<CallbackType>& Callbacks() const { return callbacks_; }

 private:
  std::vector<CallbackType> callbacks_;
};

}  // namespace QZ::Base
