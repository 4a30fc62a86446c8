#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/animation/AnimalGestures.h"

namespace farm::test_support {

// A character as the foundation sees it: it keeps the last gesture and face it was asked for and
// says which gesture it plays.
class RecordingAnimal : public AnimalGestures {
  ENGINE_TYPE(RecordingAnimal, AnimalGestures)

 public:
  static void Reflect(engine::Fields<RecordingAnimal>&) {}
  void PlayAnimation(AnimalAnimationType type) override {
    currentAnimation = type;
    engine::Log::Info(GetSceneObject()->Name() + " plays " +
                      std::string(kAnimalAnimationNames[static_cast<size_t>(type)]) + ".");
  }
  void PlaySound(AnimalVoiceType) override {}
  void SetFace(AnimalFaceType face, float) override { currentFace = face; }

  AnimalAnimationType currentAnimation = AnimalAnimationType::Idle;
  AnimalFaceType currentFace = AnimalFaceType::Normal;
};

}  // namespace farm::test_support
