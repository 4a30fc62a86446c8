#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ReadContext.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// How one field type is read from authored JSON, written back and copied when cloning.
// Unsupported field types fail to compile.
template <class T>
struct FieldCodec;

template <class T>
struct PlainCopy {
  static void Copy(const T& source, T& target, CloneContext&) { target = source; }
};


// What codecs written in headers may do with a JSON value. The tree itself is only declared
// here, so the many headers with field tables stay light; the work happens in FieldCodec.cpp.
struct FieldJson {
  static bool IsNull(const Json& j);
  static bool IsString(const Json& j);
  static bool IsObject(const Json& j);
  static bool IsArray(const Json& j);
  static bool IsInteger(const Json& j);
  static std::size_t Size(const Json& j);
  static const Json& At(const Json& j, std::size_t index);
  // The member `key` of an object; null when `j` is no object or has no such member.
  static const Json* Find(const Json& j, std::string_view key);
  // Only for a string value.
  static const std::string& String(const Json& j);
  // Only for an integer value.
  static std::int64_t Int64(const Json& j);

  static void SetNull(Json& out);
  static void SetString(Json& out, std::string_view text);
  static void SetInt64(Json& out, std::int64_t value);
  static void SetUInt64(Json& out, std::uint64_t value);
  static void SetDouble(Json& out, double value);
  static void SetBool(Json& out, bool value);
  static void SetArray(Json& out);
  // Appends a null element to an array and returns it for writing.
  static Json& Append(Json& array);
  static void SetObject(Json& out);
  // The member `key` of an object for writing, added as null when missing.
  static Json& Member(Json& object, const std::string& key);

  // The codecs' shared readers: false (and the error reported) when the value does not fit.
  enum class Number : std::uint8_t { None, Integer, Float };
  static Number ReadInteger(const Json& j, std::int64_t& integer, double& real, ReadContext& c);
  static bool ReadNumber(const Json& j, double& value, ReadContext& c);
  static bool ReadEnum(const Json& j, std::int64_t& value, ReadContext& c);
  // A reference: `isNull` set for null; false after reporting anything else that is no reference.
  static bool ReadReference(const Json& j, std::string& path, std::string& component, bool& isNull,
                            ReadContext& c);
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
  static void Read(const Json& j, bool& v, ReadContext& c);
  static void Write(Json& out, const bool& v);
};

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct FieldCodec<T> : PlainCopy<T> {
  static void Read(const Json& j, T& v, ReadContext& c) {
    std::int64_t integer = 0;
    double real = 0;
    switch (FieldJson::ReadInteger(j, integer, real, c)) {
      case FieldJson::Number::Integer: v = static_cast<T>(integer); break;
      case FieldJson::Number::Float: v = static_cast<T>(real); break;
      case FieldJson::Number::None: break;
    }
  }
  static void Write(Json& out, const T& v) {
    if constexpr (std::is_signed_v<T>) FieldJson::SetInt64(out, static_cast<std::int64_t>(v));
    else FieldJson::SetUInt64(out, static_cast<std::uint64_t>(v));
  }
};

// Parses an authored file's text. On failure `error` says where: "line 3, column 7: <reason>".
bool ParseAuthoredJson(std::string_view text, Json& out, std::string& error);
// The same for code that only holds the tree: null on failure.
std::shared_ptr<const Json> ParseAuthoredJsonTree(std::string_view text, std::string& error);

// A float written as its shortest text form, so 0.1f is written 0.1.
double FloatForJson(float value);

template <class T>
  requires std::is_floating_point_v<T>
struct FieldCodec<T> : PlainCopy<T> {
  static void Read(const Json& j, T& v, ReadContext& c) {
    double value = 0;
    if (FieldJson::ReadNumber(j, value, c)) v = static_cast<T>(value);
  }
  static void Write(Json& out, const T& v) {
    if constexpr (std::is_same_v<T, float>) FieldJson::SetDouble(out, FloatForJson(v));
    else FieldJson::SetDouble(out, static_cast<double>(v));
  }
};

template <class T>
  requires std::is_enum_v<T>
struct FieldCodec<T> : PlainCopy<T> {
  static void Read(const Json& j, T& v, ReadContext& c) {
    std::int64_t value = 0;
    if (FieldJson::ReadEnum(j, value, c)) v = static_cast<T>(value);
  }
  static void Write(Json& out, const T& v) { FieldJson::SetInt64(out, static_cast<std::int64_t>(v)); }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
  static void Read(const Json& j, std::string& v, ReadContext& c);
  static void Write(Json& out, const std::string& v);
};

// Reads N floats from an array [a, b, ...] or an object {"x": a, ...}.
bool ReadFloats(const Json& j, float* out, int count, const char* const* names, ReadContext& c);

template <>
struct FieldCodec<Vector2> : PlainCopy<Vector2> {
  static void Read(const Json& j, Vector2& v, ReadContext& c);
  static void Write(Json& out, const Vector2& v);
};
template <>
struct FieldCodec<Vector3> : PlainCopy<Vector3> {
  static void Read(const Json& j, Vector3& v, ReadContext& c);
  static void Write(Json& out, const Vector3& v);
};
template <>
struct FieldCodec<Vector4> : PlainCopy<Vector4> {
  static void Read(const Json& j, Vector4& v, ReadContext& c);
  static void Write(Json& out, const Vector4& v);
};
// Quaternions are authored as Euler angles [x, y, z] or as {"x","y","z","w"}.
template <>
struct FieldCodec<Quaternion> : PlainCopy<Quaternion> {
  static void Read(const Json& j, Quaternion& v, ReadContext& c);
  static void Write(Json& out, const Quaternion& v);
};
// Colours are [r, g, b(, a)] in 0..1, {"r",...} or an HTML text such as "#FF8000".
template <>
struct FieldCodec<Color> : PlainCopy<Color> {
  static void Read(const Json& j, Color& v, ReadContext& c);
  static void Write(Json& out, const Color& v);
};
template <>
struct FieldCodec<Rect> : PlainCopy<Rect> {
  static void Read(const Json& j, Rect& v, ReadContext& c);
  static void Write(Json& out, const Rect& v);
};
template <>
struct FieldCodec<Bounds> : PlainCopy<Bounds> {
  static void Read(const Json& j, Bounds& v, ReadContext& c);
  static void Write(Json& out, const Bounds& v);
};
// Curves are [[time, value, inTangent, outTangent], ...] or [[time, value], ...].
template <>
struct FieldCodec<AnimationCurve> : PlainCopy<AnimationCurve> {
  static void Read(const Json& j, AnimationCurve& v, ReadContext& c);
  static void Write(Json& out, const AnimationCurve& v);
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, ReadContext& c) {
    if (!FieldJson::IsArray(j)) {
      c.Error("expected a list");
      return;
    }
    const size_t size = FieldJson::Size(j);
    v.clear();
    v.resize(size);
    for (size_t i = 0; i < size; ++i) {
      ReadScope scope(c, i);
      FieldCodec<T>::Read(FieldJson::At(j, i), v[i], c);
    }
  }
  static void Write(Json& out, const std::vector<T>& v) {
    FieldJson::SetArray(out);
    for (const T& item : v) FieldCodec<T>::Write(FieldJson::Append(out), item);
  }
  static void Copy(const std::vector<T>& source, std::vector<T>& target, CloneContext& c) {
    target.resize(source.size());
    for (size_t i = 0; i < source.size(); ++i) FieldCodec<T>::Copy(source[i], target[i], c);
  }
};

// A reference by object path: "Root/Child" or {"ref": "Root/Child", "component": "Type"}.
// It resolves once the whole scene or template is built.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& v, ReadContext& c) {
    std::string path;
    std::string component;
    bool isNull = false;
    if (!FieldJson::ReadReference(j, path, component, isNull, c)) return;
    if (isNull) {
      v = nullptr;
      return;
    }
    std::string where = c.Path();
    Ref<T>* target = &v;
    c.Defer([target, path, component, where](ReadContext& context) {
      const TypeInfo* wanted = nullptr;
      if constexpr (requires { T::StaticType(); }) wanted = &T::StaticType();
      std::string error;
      Object* object = context.Resolve(path, component, wanted, error);
      if (!object) {
        context.ErrorAt(where, error.empty() ? "unresolved reference '" + path + "'" : error);
        return;
      }
      T* typed = dynamic_cast<T*>(object);
      if (!typed) {
        context.ErrorAt(where, "reference '" + path + "' is not of the field's type");
        return;
      }
      *target = Ref<T>(typed);
    });
  }
  static void Write(Json& out, const Ref<T>& v) {
    T* target = v.Get();
    const Object* object = target ? dynamic_cast<const Object*>(target) : nullptr;
    if (object) FieldJson::SetString(out, object->Name());
    else FieldJson::SetNull(out);
  }
  static void Copy(const Ref<T>& source, Ref<T>& target, CloneContext& c) {
    T* original = source.Get();
    if (!original) {
      target = nullptr;
      return;
    }
    Object* mapped = c.Remap(dynamic_cast<Object*>(original));
    target = Ref<T>(dynamic_cast<T*>(mapped));
  }
};

class Asset;
struct AssetType;
// Defined by the resource registry: loads through the current world's resources.
std::shared_ptr<Asset> LoadAssetForField(const std::string& path, const AssetType& type, std::string& error);
std::string AssetPathOf(const Asset* asset);

// An asset field: authored as its resource path.
template <class A>
  requires requires { A::StaticAssetType(); }
struct FieldCodec<std::shared_ptr<A>> {
  static void Read(const Json& j, std::shared_ptr<A>& v, ReadContext& c) {
    if (FieldJson::IsNull(j)) {
      v.reset();
      return;
    }
    if (!FieldJson::IsString(j)) {
      c.Error("expected an asset path");
      return;
    }
    std::string error;
    auto asset = LoadAssetForField(FieldJson::String(j), A::StaticAssetType(), error);
    if (!asset) {
      c.Error(error);
      return;
    }
    v = std::static_pointer_cast<A>(asset);
  }
  static void Write(Json& out, const std::shared_ptr<A>& v) {
    if (v) FieldJson::SetString(out, AssetPathOf(v.get()));
    else FieldJson::SetNull(out);
  }
  static void Copy(const std::shared_ptr<A>& source, std::shared_ptr<A>& target, CloneContext&) { target = source; }
};

}  // namespace engine
