#pragma once
#include <cstring>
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

// A member pointer (to data or to a method) of any class and type, kept as bytes for a
// function that knows its type to restore.
struct ErasedMember {
  alignas(8) unsigned char bytes[16] = {};

  template <class Owner, class M>
  static ErasedMember Of(M Owner::*member) {
    static_assert(sizeof(member) <= sizeof(bytes));
    ErasedMember erased;
    std::memcpy(erased.bytes, &member, sizeof(member));
    return erased;
  }
  template <class Owner, class M>
  M Owner::*As() const {
    M Owner::*member;
    std::memcpy(&member, bytes, sizeof(member));
    return member;
  }
};

// A call through a member pointer: a plain function that knows the pointer's type, with the
// pointer kept beside it. Field tables and method lists are made in every source that names a
// type, so this stays far lighter to compile than a std::function per entry.
template <class Signature>
struct ErasedCall;

template <class R, class... Args>
struct ErasedCall<R(Args...)> {
  R (*call)(const ErasedMember& member, Args... args) = nullptr;
  ErasedMember member;

  R operator()(Args... args) const { return call(member, args...); }
  explicit operator bool() const { return call != nullptr; }
};

// One authored field of a reflected type: read from JSON, written to JSON and
// copied onto another instance (with references remapped when cloning).
struct FieldInfo {
  std::string name;
  ErasedCall<void(void* owner, const Json& value, ReadContext& context)> read;
  ErasedCall<void(const void* owner, Json& out)> write;
  ErasedCall<void(const void* source, void* target, CloneContext& context)> copy;
};

// A method reachable by name (messages, delayed calls, animation events).
struct MethodInfo {
  std::string name;
  // Returns false when the argument does not fit the method.
  ErasedCall<bool(void* owner, const MessageArg& arg)> call;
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
