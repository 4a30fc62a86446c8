#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Only the declarations: the JSON machinery stays in the sources that read and write it.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"

namespace engine {

using Json = nlohmann::ordered_json;

class Object;
class ReadContext;
class CloneContext;

// One authored field of a reflected type: read from JSON, written to JSON and
// copied onto another instance (with references remapped when cloning).
struct FieldInfo {
  std::string name;
  std::function<void(void* owner, const Json& value, ReadContext& context)> read;
  std::function<void(const void* owner, Json& out)> write;
  std::function<void(const void* source, void* target, CloneContext& context)> copy;
};

// A method reachable by name (messages, delayed calls, animation events).
struct MethodInfo {
  std::string name;
  // Returns false when the argument does not fit the method.
  std::function<bool(void* owner, const MessageArg& arg)> call;
};

class TypeInfo {
 public:
  using Factory = std::function<std::unique_ptr<Object>()>;

  TypeInfo(std::string name, const TypeInfo* base, Factory factory = nullptr);

  const std::string& Name() const { return name_; }
  const TypeInfo* Base() const { return base_; }
  bool CanCreate() const { return static_cast<bool>(factory_); }
  std::unique_ptr<Object> Create() const { return factory_ ? factory_() : nullptr; }
  bool IsA(const TypeInfo& other) const;

  // Own fields only; AllFields adds the bases' first.
  const std::vector<FieldInfo>& Fields() const { return fields_; }
  std::vector<const FieldInfo*> AllFields() const;
  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;

  void AddField(FieldInfo field) { fields_.push_back(std::move(field)); }
  void AddMethod(MethodInfo method) { methods_.push_back(std::move(method)); }

 private:
  std::string name_;
  const TypeInfo* base_;
  Factory factory_;
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
};

// Types that authored data may name. Registration is explicit: each library
// lists its types in one function, so nothing depends on static initialisation.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();
  void Register(const TypeInfo& type);
  template <class T>
  void Register() {
    Register(T::StaticType());
  }
  const TypeInfo* Find(std::string_view name) const;

 private:
  std::vector<const TypeInfo*> types_;
};

}  // namespace engine
