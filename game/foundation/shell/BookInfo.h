/*
 * Declares a component that exposes three calls by name through reflection: two switch one object
 * on and off, and the third plays an audio source.
 */
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace farm {

// An information book that opens, closes and reads itself aloud.
class BookInfo : public engine::Component {
  ENGINE_TYPE(BookInfo, engine::Component)

 public:
  static void Reflect(engine::Fields<BookInfo>& f) {
    f.Add("infobook", &BookInfo::infobook)
        .Add("audiobook", &BookInfo::audiobook)
        .Method("openbook", &BookInfo::openbook)
        .Method("closebook", &BookInfo::closebook)
        .Method("playAudio", &BookInfo::playAudio);
  }

  // Either reference may be unset; the calls that use it then do nothing.
  engine::Ref<engine::SceneObject> infobook;
  engine::Ref<engine::AudioSource> audiobook;

  void openbook();
  void closebook();
  void playAudio();

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
