#pragma once
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;

// A template named by resource path ("Misc/Tile"), authored as that string. Loading the
// scene or template that holds it loads the template; code clones it with Instantiate.
// One made from a path at run time loads on first use. Copies and clones name the same
// template: it is never remapped into a clone.
class TemplateRef {
 public:
  TemplateRef() = default;
  explicit TemplateRef(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  // The prototype, or null when the path is empty or the template cannot be loaded (logged once).
  SceneObject* Prototype() const;
  explicit operator bool() const { return Prototype() != nullptr; }

  friend bool operator==(const TemplateRef& a, const TemplateRef& b) { return a.path_ == b.path_; }

 private:
  template <class T>
  friend struct FieldCodec;
  std::string path_;
  mutable ObjectHandle prototype_;
  mutable bool failed_ = false;
};

// A data asset named by resource path: a reflected record R read from
// assets/resources/<path>.json, loaded once per world and path and shared by
// every reference to it. One made from a path at run time loads on first use.
// The world's resources own the record (records may name each other in a ring),
// so a reference outliving its world loads the path again in the next one.
template <class R>
class DataRef {
 public:
  DataRef() = default;
  explicit DataRef(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  // The asset's name: the last part of its path.
  std::string Name() const { return path_.substr(path_.find_last_of('/') + 1); }
  // The record, or null when the path is empty or the asset cannot be loaded (logged once).
  const R* Get() const {
    if (path_.empty() || failed_) return nullptr;
    if (auto held = data_.lock()) return held.get();
    std::string error;
    if (!Load(error)) {
      if (failed_) Log::Error(error);
      return nullptr;
    }
    return data_.lock().get();
  }
  const R* operator->() const { return Get(); }
  const R& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  friend bool operator==(const DataRef& a, const DataRef& b) { return a.path_ == b.path_; }

 private:
  template <class T>
  friend struct FieldCodec;

  bool Load(std::string& error) const {
    Resources* resources = Resources::TryGet();
    if (!resources) {
      error = "no world to load data asset '" + path_ + "' in";
      return false;
    }
    auto record = resources->template LoadDataAsset<R>(path_, error);
    data_ = record;
    failed_ = !record;
    return !failed_;
  }

  std::string path_;
  mutable std::weak_ptr<const R> data_;
  mutable bool failed_ = false;
};

template <>
struct FieldCodec<TemplateRef> {
  static void Read(const Json& j, TemplateRef& v, ReadContext& c);
  static void Write(Json& out, const TemplateRef& v);
  static void Copy(const TemplateRef& source, TemplateRef& target, CloneContext&) { target = source; }
};

template <class R>
struct FieldCodec<DataRef<R>> {
  static void Read(const Json& j, DataRef<R>& v, ReadContext& c) {
    v = DataRef<R>();
    if (FieldJson::IsNull(j)) return;
    if (!FieldJson::IsString(j)) {
      c.Error("expected a data asset path");
      return;
    }
    v.path_ = FieldJson::String(j);
    std::string error;
    if (!v.Load(error)) {
      v.failed_ = true;
      c.Error(error);
    }
  }
  static void Write(Json& out, const DataRef<R>& v) {
    if (v.Path().empty()) FieldJson::SetNull(out);
    else FieldJson::SetString(out, v.Path());
  }
  static void Copy(const DataRef<R>& source, DataRef<R>& target, CloneContext&) { target = source; }
};

}  // namespace engine
