#pragma once
#include "framework/core/Action.h"

namespace QZ::Base {

// Drops the callbacks whose receiver object has been destroyed from a callback list, so the owner of
// the list can raise it safely. Callbacks without a receiver object stay.
class QZBaseActionCleaner {
 public:
  static void CleanAction(Action<>& action) { Clean(action); }
  template <class T>
  static void CleanAction(Action<T>& action) {
    Clean(action);
  }
  template <class T1, class T2>
  static void CleanAction(Action<T1, T2>& action) {
    Clean(action);
  }

 private:
  template <class... Args>
  static void Clean(Action<Args...>& action) {
    auto& callbacks = action.Callbacks();
    for (size_t i = callbacks.size(); i-- > 0;) {
      if (callbacks[i].ReceiverGone()) callbacks.erase(callbacks.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
};

}  // namespace QZ::Base
