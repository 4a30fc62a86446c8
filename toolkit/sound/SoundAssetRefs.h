#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodec.h"

namespace QZCommon {

class SoundInfo;

// An audio source template named by its resource path ("Sounds/StandardSource").
struct AudioSourceTemplateRef {
  AudioSourceTemplateRef() = default;
  AudioSourceTemplateRef(std::string resourcePath) : path(std::move(resourcePath)) {}
  const std::string& Path() const { return path; }
  // The template's audio source, or null when there is no template or it has none.
  engine::AudioSource* Get() const;
  std::string path;
};

// A sound info data asset named by its resource path ("Sounds/water"); one shared record per path.
struct SoundInfoRef {
  SoundInfoRef() = default;
  SoundInfoRef(std::string resourcePath) : path(std::move(resourcePath)) {}
  const std::string& Path() const { return path; }
  const SoundInfo* Get() const;
  const SoundInfo* operator->() const { return Get(); }
  std::string path;
};

inline engine::AudioSource* TemplateSource(const AudioSourceTemplateRef& ref) { return ref.Get(); }
// A sound's name: its asset's name, the last part of its resource path.
std::string SoundNameOf(const SoundInfoRef& ref);

}  // namespace QZCommon

namespace engine {

template <class R>
  requires(std::is_same_v<R, QZCommon::AudioSourceTemplateRef> || std::is_same_v<R, QZCommon::SoundInfoRef>)
struct FieldCodec<R> : PlainCopy<R> {
  static void Read(const Json& j, R& v, ReadContext& c) {
    if (j.is_null()) v.path.clear();
    else if (j.is_string()) v.path = j.get<std::string>();
    else c.Error("expected a resource path");
  }
  static void Write(Json& out, const R& v) { out = v.path.empty() ? Json(nullptr) : Json(v.path); }
};

}  // namespace engine
