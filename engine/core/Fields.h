/*
 * Turns typed member pointers into type-erased table entries in a TypeInfo, so that loading,
 * writing, cloning and calls by name need not know the owner's type. A type's static Reflect fills
 * the table through Fields, run once by MakeTypeInfo for Object types or by RecordType for plain
 * records. Each entry pairs an erased member with a static function that restores its type and
 * passes the value to FieldCodec. The codec for records walks the same table, so records can nest.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"

namespace engine {

// The reflection table of one type: each authored field once, by its authored
// name. It drives JSON loading, cloning and debugging.
template <class Owner>
class Fields {
 public:
  // Holds only a reference: entries go straight into `type`, and the Fields object may be dropped
  // once Reflect returns.
  explicit Fields(TypeInfo& type) : type_(type) {}
  Fields(const Fields&) = delete;

  template <class M>
  Fields& Add(std::string name, M Owner::*member) {
    // Of() erases the member's type, and only Read<M>, Write<M> and Copy<M> with this same M may
    // restore it through As<Owner, M>.
    const ErasedMember erased = ErasedMember::Of(member);
    FieldInfo field;
    field.name = std::move(name);
    field.read = {&Read<M>, erased};
    field.write = {&Write<M>, erased};
    field.copy = {&Copy<M>, erased};
    type_.AddField(std::move(field));
    return *this;
  }

  // A method callable by name with no argument (any sent argument is ignored).
  Fields& Method(std::string name, void (Owner::*method)()) {
    type_.AddMethod({std::move(name), {&CallPlain, ErasedMember::Of(method)}});
    return *this;
  }

  template <class A>
  Fields& Method(std::string name, void (Owner::*method)(A)) {
    type_.AddMethod({std::move(name), {&CallWith<A>, ErasedMember::Of(method)}});
    return *this;
  }

 private:
  template <class M>
  static void Read(const ErasedMember& member, void* owner, const Json& value, ReadContext& context) {
    FieldCodec<M>::Read(value, static_cast<Owner*>(owner)->*member.As<Owner, M>(), context);
  }
  template <class M>
  static void Write(const ErasedMember& member, const void* owner, Json& out) {
    FieldCodec<M>::Write(out, static_cast<const Owner*>(owner)->*member.As<Owner, M>());
  }
  template <class M>
  static void Copy(const ErasedMember& member, const void* source, void* target, CloneContext& context) {
    const auto m = member.As<Owner, M>();
    FieldCodec<M>::Copy(static_cast<const Owner*>(source)->*m, static_cast<Owner*>(target)->*m, context);
  }

  static bool CallPlain(const ErasedMember& member, void* owner, const MessageArg&) {
    (static_cast<Owner*>(owner)->*member.As<Owner, void()>())();
    return true;
  }
  // Returns false, without calling the method, when the argument does not hold the type it takes.
  template <class A>
  static bool CallWith(const ErasedMember& member, void* owner, const MessageArg& arg) {
    using Arg = std::remove_cvref_t<A>;
    const auto method = member.As<Owner, void(A)>();
    Owner* self = static_cast<Owner*>(owner);
    if constexpr (std::is_same_v<Arg, MessageArg>) {
      (self->*method)(arg);
      return true;
    } else if constexpr (std::is_same_v<Arg, float>) {
      // An int is widened for a float parameter, so a sent 3 arrives as 3.0f. There is no reverse:
      // a float sent to a method taking int returns false.
      if (auto* i = std::get_if<int>(&arg)) {
        (self->*method)(static_cast<float>(*i));
        return true;
      }
      if (auto* f = std::get_if<float>(&arg)) {
        (self->*method)(*f);
        return true;
      }
      return false;
    } else {
      auto* value = std::get_if<Arg>(&arg);
      if (!value) return false;
      (self->*method)(*value);
      return true;
    }
  }

  TypeInfo& type_;
};

// An inherited Reflect that takes Fields<Base>& does not match, as Fields<T> is an unrelated type;
// the base's fields are then not added a second time under T.
template <class T>
concept HasOwnReflect = requires(Fields<T>& fields) { T::Reflect(fields); };

template <class T, class Base>
const TypeInfo& MakeTypeInfo(const char* name) {
  // Built on the first call and never deleted, so references to it stay valid through static
  // destruction. Reflect must not ask for T's own StaticType(), which would re-enter this
  // initialisation.
  static TypeInfo* info = [name] {
    TypeInfo::Factory factory;
    // Abstract types and those without a default constructor get an empty factory.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      factory = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
    }
    // Asking for the base's StaticType() here builds the base's table before this one.
    auto* type = new TypeInfo(name, &Base::StaticType(), std::move(factory));
    if constexpr (HasOwnReflect<T>) {
      Fields<T> fields(*type);
      T::Reflect(fields);
    }
    return type;
  }();
  return *info;
}

// Reads a plain record (a type with a static Reflect(Fields<R>&)) from JSON.
template <class R>
  requires HasOwnReflect<R>
const TypeInfo& RecordType() {
  static TypeInfo* info = [] {
    // Records have no base and no factory; they are read into an existing value.
    auto* type = new TypeInfo(typeid(R).name(), nullptr);
    Fields<R> fields(*type);
    R::Reflect(fields);
    return type;
  }();
  return *info;
}

template <class R>
  requires HasOwnReflect<R>
struct FieldCodec<R> {
  static void Read(const Json& j, R& v, ReadContext& c) {
    if (!FieldJson::IsObject(j)) {
      c.Error("expected an object");
      return;
    }
    // The loop follows the table and not the JSON, so members missing from the JSON keep their
    // value and unknown ones are ignored without an error.
    for (const FieldInfo* field : RecordType<R>().AllFields()) {
      const Json* value = FieldJson::Find(j, field->name);
      if (!value) continue;
      // Puts the field's name on the context's path while it is read, so that errors from nested
      // values can tell where they occurred.
      ReadScope scope(c, field->name);
      field->read(&v, *value, c);
    }
  }
  static void Write(Json& out, const R& v) {
    FieldJson::SetObject(out);
    for (const FieldInfo* field : RecordType<R>().AllFields()) field->write(&v, FieldJson::Member(out, field->name));
  }
  // Goes field by field instead of assigning the record, so that a Ref inside it is remapped
  // through the CloneContext; members not in the table are not copied.
  static void Copy(const R& source, R& target, CloneContext& c) {
    for (const FieldInfo* field : RecordType<R>().AllFields()) field->copy(&source, &target, c);
  }
};

}  // namespace engine

// Declares a reflected Object type (component or data asset) and its base.
#define ENGINE_TYPE(Type, BaseType)                                                        \
 public:                                                                                   \
  using Super = BaseType;                                                                  \
  static const ::engine::TypeInfo& StaticType() {                                          \
    return ::engine::MakeTypeInfo<Type, BaseType>(#Type);                                  \
  }                                                                                        \
  const ::engine::TypeInfo& GetTypeInfo() const override { return StaticType(); }          \
                                                                                           \
 private:
