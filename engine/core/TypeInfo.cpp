/*
 * Answers questions about types at run time: ancestry, fields and methods by name, and types by
 * name. Each TypeInfo points to its base, and lookups climb that chain; the registry keeps
 * pointers only, so registered types must outlive it.
 */
#include "engine/core/TypeInfo.h"

#include <algorithm>

namespace engine {

TypeInfo::TypeInfo(std::string name, const TypeInfo* base, Factory factory)
    : name_(std::move(name)), base_(base), factory_(std::move(factory)) {}

// Compares addresses, not names; a type is also its own kind.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type; type = type->base_) {
    if (type == &other) return true;
  }
  return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> result;
  // Base fields come first, so the order runs from the root type down.
  if (base_) result = base_->AllFields();
  for (const FieldInfo& field : fields_) result.push_back(&field);
  return result;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const TypeInfo* type = this; type; type = type->base_) {
    for (const FieldInfo& field : type->fields_) {
      if (field.name == name) return &field;
    }
  }
  return nullptr;
}

// The most derived type is searched first, so its method hides a base one of the same name.
const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
  for (const TypeInfo* type = this; type; type = type->base_) {
    for (const MethodInfo& method : type->methods_) {
      if (method.name == name) return &method;
    }
  }
  return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

void TypeRegistry::Register(const TypeInfo& type) {
  // Registering the same object twice is harmless; two types sharing a name both stay, and Find
  // returns the earlier.
  if (std::find(types_.begin(), types_.end(), &type) == types_.end()) types_.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  for (const TypeInfo* type : types_) {
    if (type->Name() == name) return type;
  }
  return nullptr;
}

}  // namespace engine
