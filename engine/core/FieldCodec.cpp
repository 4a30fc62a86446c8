/*
 * Converts between JSON trees and engine values. Authored text enters through ParseAuthoredJson;
 * the FieldCodec Read functions then take values out of the tree, the vector-like ones through
 * ReadFloats. A value that does not fit is reported to the ReadContext and leaves the old value in
 * place. The Write functions go the other way and replace the whole output node. FieldJson lends
 * the header's templates the same access without exposing the JSON library to them.
 */
#include "engine/core/FieldCodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace engine {

bool FieldJson::IsNull(const Json& j) { return j.is_null(); }
bool FieldJson::IsString(const Json& j) { return j.is_string(); }
bool FieldJson::IsObject(const Json& j) { return j.is_object(); }
bool FieldJson::IsArray(const Json& j) { return j.is_array(); }
bool FieldJson::IsInteger(const Json& j) { return j.is_number_integer(); }
std::size_t FieldJson::Size(const Json& j) { return j.size(); }
// Unchecked: `index` must be below Size(j), as it is in the vector codec's loop.
const Json& FieldJson::At(const Json& j, std::size_t index) { return j[index]; }

const Json* FieldJson::Find(const Json& j, std::string_view key) {
  if (!j.is_object()) return nullptr;
  const auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

// The reference points into the tree and lives no longer than `j`. The library throws when the
// value is not a string, so the asset codec tests IsString first.
const std::string& FieldJson::String(const Json& j) { return j.get_ref<const std::string&>(); }
std::int64_t FieldJson::Int64(const Json& j) { return j.get<std::int64_t>(); }

void FieldJson::SetNull(Json& out) { out = nullptr; }
void FieldJson::SetString(Json& out, std::string_view text) { out = std::string(text); }
void FieldJson::SetInt64(Json& out, std::int64_t value) { out = value; }
void FieldJson::SetUInt64(Json& out, std::uint64_t value) { out = value; }
void FieldJson::SetDouble(Json& out, double value) { out = value; }
void FieldJson::SetBool(Json& out, bool value) { out = value; }
void FieldJson::SetArray(Json& out) { out = Json::array(); }

// The returned reference holds only until the next Append, which may reallocate the array; the
// vector codec finishes writing each item before appending another.
Json& FieldJson::Append(Json& array) {
  array.push_back(nullptr);
  return array.back();
}

void FieldJson::SetObject(Json& out) { out = Json::object(); }
Json& FieldJson::Member(Json& object, const std::string& key) { return object[key]; }

// The result tells the caller which output was filled: `integer` for integers and booleans, `real`
// for floats. Unsigned values count as integers as well: 18446744073709551615 comes out as -1 and
// turns back into the same number when the codec casts it to a uint64_t field.
FieldJson::Number FieldJson::ReadInteger(const Json& j, std::int64_t& integer, double& real, ReadContext& c) {
  if (j.is_number_integer()) {
    integer = j.get<std::int64_t>();
    return Number::Integer;
  }
  if (j.is_number_float()) {
    real = j.get<double>();
    return Number::Float;
  }
  if (j.is_boolean()) {
    integer = j.get<bool>() ? 1 : 0;
    return Number::Integer;
  }
  c.Error("expected an integer");
  return Number::None;
}

bool FieldJson::ReadNumber(const Json& j, double& value, ReadContext& c) {
  if (!j.is_number()) {
    c.Error("expected a number");
    return false;
  }
  value = j.get<double>();
  return true;
}

// Stricter than ReadInteger: 2.0 or true is an error here.
bool FieldJson::ReadEnum(const Json& j, std::int64_t& value, ReadContext& c) {
  if (!j.is_number_integer()) {
    c.Error("expected an enum value as an integer");
    return false;
  }
  value = j.get<std::int64_t>();
  return true;
}

bool FieldJson::ReadReference(const Json& j, std::string& path, std::string& component, bool& isNull,
                              ReadContext& c) {
  // Null is a success that leaves `path` untouched, so callers must test `isNull` before they use
  // the path.
  isNull = j.is_null();
  if (isNull) return true;
  if (j.is_string()) {
    path = j.get<std::string>();
    return true;
  }
  // The contains() test has to come first, because operator[] on a const value requires the key to
  // exist.
  if (j.is_object() && j.contains("ref") && j["ref"].is_string()) {
    path = j["ref"].get<std::string>();
    // A missing or non-string component is no error; `component` then stays as the caller passed
    // it.
    if (j.contains("component") && j["component"].is_string()) component = j["component"].get<std::string>();
    return true;
  }
  c.Error("expected a reference (an object path or {\"ref\": path, \"component\": type})");
  return false;
}

// Integers are accepted too, 0 as false and anything else as true, but a float such as 1.0 is an
// error.
void FieldCodec<bool>::Read(const Json& j, bool& v, ReadContext& c) {
  if (j.is_boolean()) v = j.get<bool>();
  else if (j.is_number_integer()) v = j.get<int64_t>() != 0;
  else c.Error("expected a boolean");
}
void FieldCodec<bool>::Write(Json& out, const bool& v) { out = v; }

// Null empties the string; it does not mean "keep the old value".
void FieldCodec<std::string>::Read(const Json& j, std::string& v, ReadContext& c) {
  if (j.is_string()) v = j.get<std::string>();
  else if (j.is_null()) v.clear();
  else c.Error("expected a string");
}
void FieldCodec<std::string>::Write(Json& out, const std::string& v) { out = v; }

double FloatForJson(float value) {
  // JSON has no notation for infinity or NaN.
  if (!std::isfinite(value)) return 0.0;
  char buffer[32];
  // Going through text picks the double nearest to the short decimal form. Widening 0.1f directly
  // would give 0.10000000149011612; printing it gives "0.1", which parses to the double 0.1.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer) - 1, value);
  if (ec != std::errc()) return value;
  *end = '\0';
  double result = 0;
  std::from_chars(buffer, end, result);
  return result;
}

bool ParseAuthoredJson(std::string_view text, Json& out, std::string& error) {
  try {
    out = Json::parse(text);
    return true;
  } catch (const Json::parse_error& e) {
    // The parser counts the byte it stopped at from 1; lines and columns are counted here
    // so the position reads the same whatever the parser's message looks like.
    const size_t stop = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < stop; ++i) {
      if (text[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    }
    std::string reason = e.what();
    // Cuts the library's prefix up to the first ": ", which holds its exception id and its own
    // position; a message of another shape is kept whole.
    if (size_t colon = reason.find(": "); colon != std::string::npos && reason.rfind("[json.exception", 0) == 0) {
      reason = reason.substr(colon + 2);
    }
    error = "line " + std::to_string(line) + ", column " + std::to_string(stop - lineStart + 1) + ": " + reason;
  } catch (const std::exception& e) {
    error = e.what();
  }
  // Both failure paths end here, so `out` is null after a failure, whatever it held before.
  out = Json();
  return false;
}

std::shared_ptr<const Json> ParseAuthoredJsonTree(std::string_view text, std::string& error) {
  auto tree = std::make_shared<Json>();
  if (!ParseAuthoredJson(text, *tree, error)) return nullptr;
  return tree;
}

// An array must have at least `count` numbers and extra ones are ignored. `names` needs `count`
// entries for the object form. On failure `out` may already be partly overwritten, so the codecs
// pass a local array and assign the field only on true.
bool ReadFloats(const Json& j, float* out, int count, const char* const* names, ReadContext& c) {
  if (j.is_array()) {
    if (static_cast<int>(j.size()) < count) {
      c.Error("expected " + std::to_string(count) + " numbers");
      return false;
    }
    for (int i = 0; i < count; ++i) {
      if (!j[i].is_number()) {
        c.Error("expected numbers");
        return false;
      }
      out[i] = j[i].get<float>();
    }
    return true;
  }
  if (j.is_object()) {
    for (int i = 0; i < count; ++i) {
      auto it = j.find(names[i]);
      if (it == j.end()) continue;  // missing members keep their value
      if (!it->is_number()) {
        c.Error(std::string("expected a number for \"") + names[i] + "\"");
        return false;
      }
      out[i] = it->get<float>();
    }
    return true;
  }
  c.Error("expected a list of numbers or an object");
  return false;
}

namespace {
const char* const kXYZW[] = {"x", "y", "z", "w"};
const char* const kRGBA[] = {"r", "g", "b", "a"};
const char* const kRect[] = {"x", "y", "width", "height"};
}  // namespace

void FieldCodec<Vector2>::Read(const Json& j, Vector2& v, ReadContext& c) {
  // Starts from the current values so that {"y": 5} changes y and leaves x alone; the other
  // vector-like codecs do the same.
  float f[2] = {v.x, v.y};
  if (ReadFloats(j, f, 2, kXYZW, c)) v = Vector2(f[0], f[1]);
}
void FieldCodec<Vector2>::Write(Json& out, const Vector2& v) { out = Json::array({v.x, v.y}); }

void FieldCodec<Vector3>::Read(const Json& j, Vector3& v, ReadContext& c) {
  float f[3] = {v.x, v.y, v.z};
  // A two-element array sets z to 0 instead of keeping the old z, so a 2D position can be written
  // as [x, y].
  if (j.is_array() && j.size() == 2) {
    float g[2];
    if (ReadFloats(j, g, 2, kXYZW, c)) v = Vector3(g[0], g[1], 0);
    return;
  }
  if (ReadFloats(j, f, 3, kXYZW, c)) v = Vector3(f[0], f[1], f[2]);
}
void FieldCodec<Vector3>::Write(Json& out, const Vector3& v) { out = Json::array({v.x, v.y, v.z}); }

void FieldCodec<Vector4>::Read(const Json& j, Vector4& v, ReadContext& c) {
  float f[4] = {v.x, v.y, v.z, v.w};
  if (ReadFloats(j, f, 4, kXYZW, c)) v = Vector4(f[0], f[1], f[2], f[3]);
}
void FieldCodec<Vector4>::Write(Json& out, const Vector4& v) { out = Json::array({v.x, v.y, v.z, v.w}); }

void FieldCodec<Quaternion>::Read(const Json& j, Quaternion& v, ReadContext& c) {
  // The array's length picks the meaning: three numbers are Euler angles, four are the raw x, y,
  // z, w. Write emits three, so its output comes back through this branch.
  if (j.is_array() && j.size() == 3) {
    float e[3];
    if (ReadFloats(j, e, 3, kXYZW, c)) v = Quaternion::Euler(e[0], e[1], e[2]);
    return;
  }
  float f[4] = {v.x, v.y, v.z, v.w};
  if (ReadFloats(j, f, 4, kXYZW, c)) v = Quaternion(f[0], f[1], f[2], f[3]);
}
void FieldCodec<Quaternion>::Write(Json& out, const Quaternion& v) {
  Vector3 e = v.EulerAngles();
  out = Json::array({e.x, e.y, e.z});
}

void FieldCodec<Color>::Read(const Json& j, Color& v, ReadContext& c) {
  if (j.is_string()) {
    Color parsed;
    if (ColorUtility::TryParseHtmlString(j.get<std::string>(), parsed)) v = parsed;
    else c.Error("'" + j.get<std::string>() + "' is not a colour");
    return;
  }
  // Alpha depends on the form: [r, g, b] makes the colour opaque, while an object without "a"
  // keeps the current alpha, which is why f[3] is reset below before the general read.
  float f[4] = {v.r, v.g, v.b, 1.0f};
  if (j.is_array() && j.size() == 3) {
    if (ReadFloats(j, f, 3, kRGBA, c)) v = Color(f[0], f[1], f[2], 1.0f);
    return;
  }
  f[3] = v.a;
  if (ReadFloats(j, f, 4, kRGBA, c)) v = Color(f[0], f[1], f[2], f[3]);
}
void FieldCodec<Color>::Write(Json& out, const Color& v) { out = Json::array({v.r, v.g, v.b, v.a}); }

void FieldCodec<Rect>::Read(const Json& j, Rect& v, ReadContext& c) {
  // The order here must match kRect, since ReadFloats pairs names and values by index.
  float f[4] = {v.x, v.y, v.width, v.height};
  if (ReadFloats(j, f, 4, kRect, c)) v = Rect(f[0], f[1], f[2], f[3]);
}
void FieldCodec<Rect>::Write(Json& out, const Rect& v) { out = Json::array({v.x, v.y, v.width, v.height}); }

void FieldCodec<Bounds>::Read(const Json& j, Bounds& v, ReadContext& c) {
  if (!j.is_object()) {
    c.Error("expected {\"center\": [x,y,z], \"size\": [x,y,z]}");
    return;
  }
  Vector3 center = v.center;
  Vector3 size = v.Size();
  // Each part is optional and read on its own: a missing or ill-formed center keeps the old one
  // while a valid size still applies.
  if (j.contains("center")) FieldCodec<Vector3>::Read(j["center"], center, c);
  if (j.contains("size")) FieldCodec<Vector3>::Read(j["size"], size, c);
  v = Bounds(center, size);
}
void FieldCodec<Bounds>::Write(Json& out, const Bounds& v) {
  Json center, size;
  FieldCodec<Vector3>::Write(center, v.center);
  FieldCodec<Vector3>::Write(size, v.Size());
  out = Json{{"center", center}, {"size", size}};
}

void FieldCodec<AnimationCurve>::Read(const Json& j, AnimationCurve& v, ReadContext& c) {
  if (!j.is_array()) {
    c.Error("expected a list of keys [time, value(, inTangent, outTangent)]");
    return;
  }
  // Keys are gathered in a separate curve, so one bad key leaves the field's existing curve whole.
  AnimationCurve curve;
  for (const Json& key : j) {
    if (!key.is_array() || key.size() < 2) {
      c.Error("a key is [time, value(, inTangent, outTangent)]");
      return;
    }
    // Tangents that are not given stay 0: [0.5, 2] becomes Keyframe(0.5, 2, 0, 0). Elements after
    // the fourth are ignored.
    float f[4] = {0, 0, 0, 0};
    if (!ReadFloats(key, f, static_cast<int>(std::min<size_t>(key.size(), 4)), kXYZW, c)) return;
    curve.AddKey(Keyframe(f[0], f[1], f[2], f[3]));
  }
  v = curve;
}
void FieldCodec<AnimationCurve>::Write(Json& out, const AnimationCurve& v) {
  out = Json::array();
  for (const Keyframe& k : v.keys) out.push_back(Json::array({k.time, k.value, k.inTangent, k.outTangent}));
}

}  // namespace engine
