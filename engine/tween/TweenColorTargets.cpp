/*
 * Keeps one getter and setter pair per registered type in a single list, which Register fills or
 * updates and Find searches from the given type up through its bases.
 */
#include "engine/tween/TweenColorTargets.h"

namespace engine {

std::vector<TweenColorTargets::Access>& TweenColorTargets::Entries() {
  static std::vector<Access> entries;
  return entries;
}

void TweenColorTargets::Register(const TypeInfo& type, Getter get, Setter set) {
  if (!get || !set) return;
  for (Access& access : Entries()) {
    if (access.type != &type) continue;
    access.get = get;
    access.set = set;
    return;
  }
  // Growing the list may move its entries, so a pointer from Find must not be kept across a
  // registration.
  Entries().push_back({&type, get, set});
}

const TweenColorTargets::Access* TweenColorTargets::Find(const TypeInfo& type) {
  for (const TypeInfo* t = &type; t; t = t->Base()) {
    for (const Access& access : Entries()) {
      if (access.type == t) return &access;
    }
  }
  return nullptr;
}

}  // namespace engine
