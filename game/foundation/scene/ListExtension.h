#pragma once
#include <utility>

namespace farm {

class ListExtension {
 public:
  // The action must not change the list it walks.
  template <class List, class Action>
  static void ForEach(List& list, Action&& action) {
    for (auto& element : list) action(element);
  }
};

}  // namespace farm
