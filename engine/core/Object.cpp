#include "engine/core/Object.h"

#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/core/ObjectLifecycle.h"

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Process-wide so that a handle can never dangle, whichever world made it.
struct ObjectTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so that index 0 is never handed out
  std::vector<uint32_t> free;

  ObjectHandle Add(Object* object) {
    uint32_t index;
    if (!free.empty()) {
      index = free.back();
      free.pop_back();
    } else {
      index = static_cast<uint32_t>(slots.size());
      slots.push_back({});
    }
    slots[index].object = object;
    return {index, slots[index].generation};
  }

  void Remove(ObjectHandle handle) {
    if (handle.index >= slots.size() || slots[handle.index].generation != handle.generation) return;
    Slot& slot = slots[handle.index];
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    free.push_back(handle.index);
  }

  Object* Find(ObjectHandle handle) const {
    if (handle.generation == 0 || handle.index >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
  }
};

ObjectTable& Table() {
  static ObjectTable table;
  return table;
}

}  // namespace

Object::Object() : handle_(Table().Add(this)) {}

Object::~Object() { Table().Remove(handle_); }

Object* Object::Resolve(ObjectHandle handle) { return Table().Find(handle); }

const TypeInfo& Object::StaticType() {
  static const TypeInfo info("Object", nullptr);
  return info;
}

const TypeInfo& Object::GetTypeInfo() const { return StaticType(); }

void Object::Destroy(Object* object, float delay) {
  if (!object) return;
  if (ObjectLifecycle* lifecycle = ObjectLifecycle::Current()) lifecycle->ScheduleDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (!object) return;
  if (ObjectLifecycle* lifecycle = ObjectLifecycle::Current()) lifecycle->DestroyNow(object);
}

}  // namespace engine
