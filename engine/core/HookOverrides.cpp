#include "engine/core/HookOverrides.h"

#include <cstddef>
#include <cstring>

#include "engine/core/Component.h"

namespace engine {
namespace {

// The Itanium C++ ABI (GCC and Clang on Linux) stores a pointer to a virtual member function as
// its byte offset into the virtual table: on x86 as 1 + offset, on ARM as the offset with the
// low bit of the adjustment set. Anywhere else we do not read tables.
struct MemberPointer {
  std::ptrdiff_t ptr;
  std::ptrdiff_t adj;
};

template <class Hook>
bool TableOffset(Hook hook, std::ptrdiff_t& offset) {
  static_assert(sizeof(Hook) == sizeof(MemberPointer));
  MemberPointer raw{};
  std::memcpy(&raw, &hook, sizeof raw);
#if defined(__x86_64__) || defined(__i386__)
  if (!(raw.ptr & 1)) return false;
  offset = raw.ptr - 1;
  return true;
#elif defined(__aarch64__) || defined(__arm__)
  if (!(raw.adj & 1)) return false;
  offset = raw.ptr;
  return true;
#else
  (void)raw;
  return false;
#endif
}

const void* TableEntry(const Component& component, std::ptrdiff_t offset) {
  const char* table = nullptr;
  std::memcpy(&table, static_cast<const void*>(&component), sizeof table);
  const void* entry = nullptr;
  std::memcpy(&entry, table + offset, sizeof entry);
  return entry;
}

struct HookTable {
  bool readable = false;
  std::ptrdiff_t offsets[3] = {};
  const void* base[3] = {};  // Component's own empty hooks
};

uint8_t Read(const HookTable& table, const Component& component) {
  uint8_t bits = 0;
  const uint8_t hooks[3] = {kUpdateHook, kLateUpdateHook, kFixedUpdateHook};
  for (int i = 0; i < 3; ++i) {
    if (TableEntry(component, table.offsets[i]) != table.base[i]) bits |= hooks[i];
  }
  return bits;
}

class OnlyLateUpdate final : public Component {
 public:
  void LateUpdate() override {}
};

const HookTable& Table() {
  static const HookTable table = [] {
    HookTable t;
    if (!TableOffset(&Component::Update, t.offsets[0]) || !TableOffset(&Component::LateUpdate, t.offsets[1]) ||
        !TableOffset(&Component::FixedUpdate, t.offsets[2])) {
      return t;
    }
    const Component plain;
    for (int i = 0; i < 3; ++i) t.base[i] = TableEntry(plain, t.offsets[i]);
    // Trust the reading only when it tells a known class apart from the base.
    const OnlyLateUpdate probe;
    t.readable = Read(t, plain) == 0;
    t.readable = t.readable && Read(t, probe) == kLateUpdateHook;
    return t;
  }();
  return table;
}

}  // namespace

uint8_t OverriddenHooks(const Component& component) {
  const HookTable& table = Table();
  return table.readable ? Read(table, component) : static_cast<uint8_t>(kAllHooks);
}

}  // namespace engine
