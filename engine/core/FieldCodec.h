#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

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

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
  static void Read(const Json& j, bool& v, ReadContext& c) {
    if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number_integer()) v = j.get<int64_t>() != 0;
    else c.Error("expected a boolean");
  }
  static void Write(Json& out, const bool& v) { out = v; }
};

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct FieldCodec<T> : PlainCopy<T> {
  static void Read(const Json& j, T& v, ReadContext& c) {
    if (j.is_number_integer()) v = static_cast<T>(j.get<int64_t>());
    else if (j.is_number_float()) v = static_cast<T>(j.get<double>());
    else if (j.is_boolean()) v = j.get<bool>() ? 1 : 0;
    else c.Error("expected an integer");
  }
  static void Write(Json& out, const T& v) { out = v; }
};

// Parses an authored file's text. On failure `error` says where: "line 3, column 7: <reason>".
bool ParseAuthoredJson(std::string_view text, Json& out, std::string& error);

// A float written as its shortest text form, so 0.1f is written 0.1.
double FloatForJson(float value);

template <class T>
  requires std::is_floating_point_v<T>
struct FieldCodec<T> : PlainCopy<T> {
  static void Read(const Json& j, T& v, ReadContext& c) {
    if (j.is_number()) v = static_cast<T>(j.get<double>());
    else c.Error("expected a number");
  }
  static void Write(Json& out, const T& v) {
    if constexpr (std::is_same_v<T, float>) out = FloatForJson(v);
    else out = v;
  }
};

template <class T>
  requires std::is_enum_v<T>
struct FieldCodec<T> : PlainCopy<T> {
  static void Read(const Json& j, T& v, ReadContext& c) {
    if (j.is_number_integer()) v = static_cast<T>(j.get<int64_t>());
    else c.Error("expected an enum value as an integer");
  }
  static void Write(Json& out, const T& v) { out = static_cast<int64_t>(v); }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
  static void Read(const Json& j, std::string& v, ReadContext& c) {
    if (j.is_string()) v = j.get<std::string>();
    else if (j.is_null()) v.clear();
    else c.Error("expected a string");
  }
  static void Write(Json& out, const std::string& v) { out = v; }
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
    if (!j.is_array()) {
      c.Error("expected a list");
      return;
    }
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ReadScope scope(c, i);
      FieldCodec<T>::Read(j[i], v[i], c);
    }
  }
  static void Write(Json& out, const std::vector<T>& v) {
    out = Json::array();
    for (const T& item : v) {
      Json element;
      FieldCodec<T>::Write(element, item);
      out.push_back(std::move(element));
    }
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
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    std::string path;
    std::string component;
    if (j.is_string()) {
      path = j.get<std::string>();
    } else if (j.is_object() && j.contains("ref") && j["ref"].is_string()) {
      path = j["ref"].get<std::string>();
      if (j.contains("component") && j["component"].is_string()) component = j["component"].get<std::string>();
    } else {
      c.Error("expected a reference (an object path or {\"ref\": path, \"component\": type})");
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
    if (!target) {
      out = nullptr;
      return;
    }
    const Object* object = dynamic_cast<const Object*>(target);
    out = object ? Json(object->Name()) : Json(nullptr);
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
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (!j.is_string()) {
      c.Error("expected an asset path");
      return;
    }
    std::string error;
    auto asset = LoadAssetForField(j.get<std::string>(), A::StaticAssetType(), error);
    if (!asset) {
      c.Error(error);
      return;
    }
    v = std::static_pointer_cast<A>(asset);
  }
  static void Write(Json& out, const std::shared_ptr<A>& v) {
    out = v ? Json(AssetPathOf(v.get())) : Json(nullptr);
  }
  static void Copy(const std::shared_ptr<A>& source, std::shared_ptr<A>& target, CloneContext&) { target = source; }
};

}  // namespace engine
