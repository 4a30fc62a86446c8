#pragma once
#include <cstdint>

namespace engine {

class Component;

// The per-frame hooks a class may override. The world lists a component for a pass only when
// its class overrides that hook, so a behaviour with only an Update costs nothing in the fixed
// and late passes.
enum HookBits : uint8_t {
  kUpdateHook = 1,
  kLateUpdateHook = 2,
  kFixedUpdateHook = 4,
  kAllHooks = kUpdateHook | kLateUpdateHook | kFixedUpdateHook,
};

// Which of the hooks the component's class (its most derived type) overrides. Read off the
// class's virtual table, so it is decided by the class alone; on a compiler whose tables are not
// laid out as expected every hook counts as overridden, which only costs the empty calls.
uint8_t OverriddenHooks(const Component& component);

}  // namespace engine
